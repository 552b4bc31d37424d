#include "vehicle/VdxTruckTrailer.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VdxTruckTrailer)

namespace {
constexpr float kRpmToDegreesPerSecond = 6;  ///< 360 / 60
}  // namespace

void VdxTruckTrailer::Reflect(TypeBuilder<VdxTruckTrailer>& t) {
  using T = VdxTruckTrailer;
  TAIGA_FIELDS(t, T, carController, centerOfMass, wheelTransforms, wheelColliders, rotationValues);
}

void VdxTruckTrailer::OnFirstFrame() {
  // The player's truck as the level controller chose it; without one, the content's reference stays.
  if (VdxCarControllerV2* truck = VdxCarControllerV2::Player()) carController = truck;
  rotationValues.assign(wheelColliders.size(), 0.0f);
  RigidBody* body = GetComponent<RigidBody>();
  if (!body) return;
  body->interpolation = RigidbodyInterpolation::Interpolate;
  // The centre of mass sits at the marker. Our body takes it in the trailer's object space, which already
  // carries the trailer's scale; multiplying the marker's local position by the scale once more would put
  // it off the marker on any scaled trailer.
  if (centerOfMass) body->SetCenterOfMass(transform().InverseTransformPoint(centerOfMass->position()));
}

void VdxTruckTrailer::OnFrame() {
  if (carController && carController->sleepingRigid) return;
  rotationValues.resize(wheelColliders.size(), 0.0f);
  const size_t wheels = std::min(wheelColliders.size(), wheelTransforms.size());
  for (size_t i = 0; i < wheels; ++i) {
    WheelCollider* wheel = wheelColliders[i];
    Transform* model = wheelTransforms[i];
    if (wheel && model) rotationValues[i] = AlignWheel(*wheel, *model, rotationValues[i], Time::deltaTime());
  }
}

void VdxTruckTrailer::OnPhysicsStep() {
  // A token torque (N m) from the truck's throttle, 0..1: enough to keep the wheels rolling freely.
  const float torque = carController ? carController->gasInput : 0.0f;
  for (const Ref<WheelCollider>& wheel : wheelColliders)
    if (wheel) wheel->motorTorque = torque;
}

float VdxTruckTrailer::AlignWheel(WheelCollider& wheel, Transform& model, float rotation, float dt) const {
  const float scale = transform().localScale().y;
  const Transform& frame = wheel.transform();
  const Vector3 centre = frame.TransformPoint(wheel.center);
  const Vector3 up = frame.up();
  Vector3 ground;
  if (wheel.isGrounded())  // rolling on the ground: the wheel's own contact of the last step, no ray
    model.SetPosition(centre - up * Mathf::Clamp(wheel.suspensionPosition(), 0.0f, wheel.suspensionDistance * scale));
  else if (FindGround(centre, -up, (wheel.suspensionDistance + wheel.radius) * scale, ground))
    model.SetPosition(ground + up * wheel.radius * scale);
  else
    model.SetPosition(centre - up * wheel.suspensionDistance * scale);  // hanging at full travel
  const Quaternion world = frame.rotation();
  model.SetRotation(world * Quaternion::Euler(rotation, 0, world.z));
  return rotation + wheel.rpm() * kRpmToDegreesPerSecond * dt;
}

bool VdxTruckTrailer::FindGround(Vector3 origin, Vector3 down, float length, Vector3& point) const {
  // Nearest first; triggers and the trailer's own colliders (body, mudguards) are not ground.
  for (const RaycastHit& hit : Physics::RaycastAll(origin, down, length, Layers::kAllRaycastLayers, false)) {
    if (hit.collider->isTrigger || (hit.transform && hit.transform->IsChildOf(transform()))) continue;
    point = hit.point;
    return true;
  }
  return false;
}

}  // namespace taiga
