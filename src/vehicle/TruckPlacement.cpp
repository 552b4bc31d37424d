#include "vehicle/TruckPlacement.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {
constexpr float kProbeHeight = 2000;  ///< m above the point the ground is searched from
constexpr float kClearance = 0.05f;   ///< m between the lowest wheel and the ground

// The moved transform reaches the body now (not at the next step), so nothing this step reads or pushes
// the truck where it stood.
void Rest(RigidBody& body) {
  Engine::Current().System<PhysicsSystem>().SyncPose(body);
  body.SetVelocity(Vector3::zero());
  body.SetAngularVelocity(Vector3::zero());
}
}  // namespace

VdxCarControllerV2* TruckPlacement::PlayerTruck(Engine& engine) {
  VdxCarControllerV2* any = nullptr;
  for (VdxCarControllerV2* car : engine.FindObjectsOfType<VdxCarControllerV2>()) {
    if (!car->canControl) continue;
    if (car->object().tag == "Player") return car;  // the player's even while the autopilot drives it
    if (!any && !car->AIController) any = car;
  }
  return any;
}

void TruckPlacement::Teleport(VdxCarControllerV2& car, Vector3 position, Quaternion rotation) {
  Transform& truck = car.transform();
  const Vector3 oldPosition = truck.position();
  const Quaternion turn = rotation * Quaternion::Inverse(truck.rotation());
  RigidBody* body = car.rigid ? car.rigid.get() : car.GetComponent<RigidBody>();
  for (ConfigurableJoint* joint : Engine::Current().FindObjectsOfType<ConfigurableJoint>()) {
    if (!body || joint->connectedBody.get() != body) continue;
    Transform& trailer = joint->transform();
    trailer.SetPositionAndRotation(position + turn * (trailer.position() - oldPosition), turn * trailer.rotation());
    if (auto* trailerBody = joint->GetComponent<RigidBody>()) Rest(*trailerBody);
  }
  truck.SetPositionAndRotation(position, rotation);
  if (body) Rest(*body);
}

bool TruckPlacement::PlaceOnGround(VdxCarControllerV2& car, float x, float z, std::optional<float> yaw) {
  RaycastHit ground;
  const Vector3 probe{x, kProbeHeight, z};
  bool found = false;
  for (const RaycastHit& hit : Physics::RaycastAll(probe, Vector3::down(), 2 * kProbeHeight, Layers::kAllRaycastLayers, false)) {
    if (hit.transform && hit.transform->IsChildOf(car.transform())) continue;
    ground = hit;
    found = true;
    break;
  }
  if (!found) return false;
  const Quaternion rotation = yaw ? Quaternion::Euler(0, *yaw, 0) : Quaternion::Euler(0, car.transform().eulerAngles().y, 0);
  // The lowest wheel bottom (at full travel) in the truck's space sets how high the origin goes.
  float lowest = 0;
  for (WheelCollider* wheel : car.AllWheels())
    lowest = std::min(lowest, car.transform().InverseTransformPoint(wheel->transform().position()).y -
                                  wheel->radius - wheel->suspensionDistance);
  Teleport(car, {x, ground.point.y - lowest + kClearance, z}, rotation);
  return true;
}

}  // namespace taiga
