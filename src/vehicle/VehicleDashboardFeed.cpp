/*
 * Copies the truck's state into the scene's dashboard inputs, then turns one pair of needles
 * picked by the dashboard type. Without dashboard inputs it clears the truck's dashBoard flag and
 * stops there. Needle angles are stored on the truck, so the smoothed engine needle carries over
 * between calls.
 */
#include "vehicle/VehicleDashboardFeed.h"

#include "controls/VdxDashboardInputs.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {
constexpr float kRpmPerNeedleDegree = 50;
constexpr float kUiKmhNeedleScale = 1.25f;         ///< degrees per km/h
constexpr float kNguiKmhNeedleScale = 470.0f / 360; ///< degrees per km/h

/// Sets the z Euler angle of a needle, keeping its x and y.
void TurnNeedle(Transform& needle, float z) {
  Vector3 e = needle.eulerAngles();
  needle.SetEulerAngles({e.x, e.y, z});
}
}  // namespace

int VehicleDashboardFeed::ShownGear(const VdxCarControllerV2& car) {
  // Judged by the wheel, not by reverseGear, so rolling backwards in a forward gear also shows -1.
  bool backwards = car.FrontLeftWheelCollider && car.FrontLeftWheelCollider->rpm() <= -10;
  return backwards ? -1 : car.currentGear;
}

void VehicleDashboardFeed::Update(VdxCarControllerV2& car, float dt) {
  VdxDashboardInputs* inputs = car.UIInputs.get();
  if (!inputs) {
    car.dashBoard = false;
    return;
  }
  bool ui = car._dashboardType == DashboardType::UIDashboard;
  inputs->RPM = car.engineRPM;
  inputs->KMH = car.speed;
  inputs->Gear = float(ShownGear(car));
  inputs->ABS = car.ABSAct;
  inputs->ESP = car.ESPAct;
  inputs->Park = car.handbrakeInput > VdxCarControllerV2::kPedalPressed;
  inputs->Headlights = car.headLightsOn;
  if (ui) inputs->NGear = car.changingGear;

  car.RPMNeedleRotation = car.engineRPM / kRpmPerNeedleDegree;
  // Closes part of the gap per call: at dt 0.02 the needle moves a tenth of the way to its target.
  car.smoothedNeedleRotation = Mathf::Lerp(car.smoothedNeedleRotation, car.RPMNeedleRotation, dt * 5);
  // At 100 km/h this gives 125 degrees for the UI dial and about 130.6 for the NGUI one.
  car.KMHNeedleRotation = car.speed * (ui ? kUiKmhNeedleScale : kNguiKmhNeedleScale);
  Transform* rpm = ui ? (car.RPMNeedle ? &car.RPMNeedle->transform() : nullptr)
                      : (car.RPMNeedleNGUI ? &car.RPMNeedleNGUI->transform() : nullptr);
  Transform* kmh = ui ? (car.KMHNeedle ? &car.KMHNeedle->transform() : nullptr)
                      : (car.KMHNeedleNGUI ? &car.KMHNeedleNGUI->transform() : nullptr);
  if (rpm) TurnNeedle(*rpm, -car.smoothedNeedleRotation);
  if (kmh) TurnNeedle(*kmh, -car.KMHNeedleRotation);
}

}  // namespace taiga
