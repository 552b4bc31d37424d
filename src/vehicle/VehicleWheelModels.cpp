/*
 * Turns the state of the wheel colliders into what the player sees. Update places the models with
 * the spin angles stored on the car, then advances those angles for the next frame, evens them out
 * under the diff lock and finally tilts the colliders by their load. The models take their pose
 * from the collider frames, so a tilt set at the end of one pass shows in the next.
 */
#include "vehicle/VehicleWheelModels.h"

#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {
constexpr float kRpmToDegreesPerSecond = 6;  ///< 360 / 60
constexpr float kMaxCamber = 2;              ///< degrees
constexpr float kFullCamberLoad = 7500;      ///< N of suspension force for full camber
}  // namespace

float VehicleWheelModels::WheelRotation(const WheelCollider& wheel, float rotation, float dt) {
  // At 100 rpm and a 0.02 s step the angle grows by 100 x 6 x 0.02 = 12 degrees. The sum is not
  // wrapped at 360.
  return rotation + wheel.rpm() * kRpmToDegreesPerSecond * dt;
}

void VehicleWheelModels::WheelAlign(VdxCarControllerV2& car, WheelCollider& wheel, Transform& model, float rotation) {
  float scale = car.transform().localScale().y;
  Transform& frame = wheel.transform();
  Vector3 centre = frame.TransformPoint(wheel.center);
  Vector3 up = frame.up();
  // The wheel's own contact of the last physics step places the model (no ray of its own), in the body's
  // drawn pose so the model moves with the interpolated truck.
  const float travel = wheel.suspensionDistance * scale;
  // The drop is measured along the collider's own up axis and kept within the scaled travel: with
  // 0.2 m and a scale of 1.5 the model hangs at most 0.3 m below the centre.
  model.SetPosition(centre - up * Mathf::Clamp(wheel.suspensionPosition(), 0.0f, travel));
  float spin = rotation + wheel.rpm() * kRpmToDegreesPerSecond * Time::deltaTime();
  Quaternion world = frame.rotation();
  model.SetRotation(world * Quaternion::Euler(spin, wheel.steerAngle, world.z));
}

void VehicleWheelModels::WheelCamber(WheelCollider& wheel) {
  // A loaded wheel leans out at the top: -2 degrees hanging, +2 at 7.5 kN; mirrored on the left side.
  WheelHit hit;
  wheel.GetGroundHit(hit);
  float camber = Mathf::Lerp(-kMaxCamber, kMaxCamber, hit.force / kFullCamberLoad);
  Transform& frame = wheel.transform();
  if (frame.localPosition().x < 0) camber = -camber;
  Vector3 euler = frame.localEulerAngles();
  frame.SetLocalRotation(Quaternion::Euler(euler.x, euler.y, camber));
}

void VehicleWheelModels::DiffLockDisplay(VdxCarControllerV2& car) {
  if (!car.difflock) return;
  // The larger front angle goes to all four main wheels. With FL 100, FR 130 and extras 140 and
  // 120, the mains become 130, the extra pair 140, and the last step sets all six to 140.
  float front = std::fmax(car._rotationValueFL, car._rotationValueFR);
  car._rotationValueFL = car._rotationValueFR = front;
  car._rotationValueRL = car._rotationValueRR = front;
  auto& extra = car._rotationValueExtra;
  for (size_t i = 0; i + 1 < extra.size(); i += 2) extra[i] = extra[i + 1] = std::fmax(extra[i], extra[i + 1]);
  if (extra.empty()) return;
  float all = std::fmax(std::fmax(car._rotationValueFL, car._rotationValueRL), extra[0]);
  car._rotationValueFL = car._rotationValueFR = car._rotationValueRL = car._rotationValueRR = all;
  for (float& v : extra) v = all;
}

void VehicleWheelModels::Update(VdxCarControllerV2& car, float dt) {
  struct Pair {
    WheelCollider* wheel;
    Transform* model;
    float* rotation;
  };
  Pair main[] = {{car.FrontLeftWheelCollider, car.FrontLeftWheelTransform, &car._rotationValueFL},
                 {car.FrontRightWheelCollider, car.FrontRightWheelTransform, &car._rotationValueFR},
                 {car.RearLeftWheelCollider, car.RearLeftWheelTransform, &car._rotationValueRL},
                 {car.RearRightWheelCollider, car.RearRightWheelTransform, &car._rotationValueRR}};
  for (Pair& p : main)
    if (p.wheel && p.model) WheelAlign(car, *p.wheel, *p.model, *p.rotation);
  // Advancing comes after drawing because WheelAlign already adds this frame's spin itself; the
  // other order would count it twice. A wheel without a model still keeps its angle up to date.
  for (Pair& p : main)
    if (p.wheel) *p.rotation = WheelRotation(*p.wheel, *p.rotation, dt);
  size_t extras = std::min(car.ExtraRearWheelsCollider.size(), car.ExtraRearWheelsTransform.size());
  // One angle per extra collider, new ones starting at 0, so the loop below can index by wheel
  // even where there are fewer models.
  car._rotationValueExtra.resize(car.ExtraRearWheelsCollider.size(), 0.0f);
  for (size_t i = 0; i < extras; ++i) {
    WheelCollider* wheel = car.ExtraRearWheelsCollider[i];
    Transform* model = car.ExtraRearWheelsTransform[i];
    if (!wheel || !model) continue;
    WheelAlign(car, *wheel, *model, car._rotationValueExtra[i]);
    car._rotationValueExtra[i] = WheelRotation(*wheel, car._rotationValueExtra[i], dt);
  }
  DiffLockDisplay(car);
  for (WheelCollider* wheel : car.AllWheels()) WheelCamber(*wheel);
}

}  // namespace taiga
