/*
 * Pairs wheel models with colliders by index on the first frame, up to the end of the shorter
 * list, then turns each paired model every frame by its collider's speed.
 */
#include "vehicle/CarWheelRotator.h"

#include "core/LevelState.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(CarWheelRotator)

namespace {
constexpr float kDegreesPerRevolution = 360;
constexpr float kSecondsPerMinute = 60;
}  // namespace

void CarWheelRotator::Reflect(TypeBuilder<CarWheelRotator>& t) {
  using C = CarWheelRotator;
  TAIGA_FIELDS(t, C, WheelsWithoutSteer, wheelColliders, maxTorque, maxSteeringAngle, playerCarController);
}

void CarWheelRotator::OnFirstFrame() {
  if (LevelState::Current()) playerCarController = VdxCarControllerV2::Player();
  wheels_.clear();
  for (size_t i = 0; i < WheelsWithoutSteer.size() && i < wheelColliders.size(); ++i)
    if (WheelsWithoutSteer[i]) wheels_[WheelsWithoutSteer[i].get()] = wheelColliders[i];
}

void CarWheelRotator::OnFrame() {
  const float dt = Time::deltaTime();
  for (const Ref<Transform>& model : WheelsWithoutSteer) {
    auto it = model ? wheels_.find(model.get()) : wheels_.end();
    if (it == wheels_.end() || !it->second) continue;
    // Converts revolutions per minute to degrees for this frame: 100 rpm over 0.02 s gives 100 /
    // 60 * 360 * 0.02 = 12 degrees.
    model->Rotate({it->second->rpm() / kSecondsPerMinute * kDegreesPerRevolution * dt, 0, 0});
  }
}

}  // namespace taiga
