#include "vehicle/VehicleSpawnPoint.h"

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCarCamera.h"
#include "cameras/VdxCarCameraConfig.h"
#include "controls/HeadLights.h"
#include "platform/engine/SceneLoader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "core/LevelState.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VehicleSpawnPoint)

namespace {
constexpr float kTrailerCameraDistance = 6;  ///< m the chase camera adds behind a truck with a trailer
constexpr float kTrailerCameraHeight = 1.5f;  ///< m it adds above
}  // namespace

void VehicleSpawnPoint::Reflect(TypeBuilder<VehicleSpawnPoint>& t) {
  TAIGA_FIELDS(t, VehicleSpawnPoint, defaultTruck, useTouchControls, showSteeringChangers, headlightSwitch,
               trailerJoint, spawned);
}

std::string VehicleSpawnPoint::TruckName() const {
  const std::string& asked = Engine::Current().config().truck;
  return asked.empty() ? defaultTruck : asked;
}

void VehicleSpawnPoint::OnCreated() {
  SceneLoader loader(Engine::Current());
  SceneObject* truck = loader.InstantiatePrefab(TruckName());
  if (!truck) {
    for (const std::string& e : loader.errors()) Log::Error(e);
    return;
  }
  truck->transform().SetPositionAndRotation(transform().position(), transform().rotation());
  truck->tag = "Player";
  if (auto* car = truck->GetComponent<VdxCarControllerV2>()) {
    car->mobileController = useTouchControls;
    car->showMobileControllerChangerButtons = showSteeringChangers;
    // The truck is built here, so scene content cannot name its lights: hand them to the switch.
    if (headlightSwitch) headlightSwitch->lights = car->headLights;
  }
  spawned = truck;
  if (LevelState* level = LevelState::Current()) level->OfferPlayerTruck(truck->transform());
  CoupleTrailer(*truck);
}

void VehicleSpawnPoint::CoupleTrailer(SceneObject& truck) {
  ConfigurableJoint* joint = trailerJoint;
  auto* body = truck.GetComponent<RigidBody>();
  if (!joint || !body) return;
  const auto* box = truck.GetComponent<BoxCollider>();
  const float rear = box ? box->center.z - box->size.z * 0.5f : 0.0f;  // truck space, m
  Transform& trailer = joint->transform();
  const Transform& hitch = truck.transform();
  const float height = trailer.position().y - hitch.position().y;
  trailer.SetPositionAndRotation(hitch.TransformPoint({0, height, rear - joint->anchor.z}), hitch.rotation());
  joint->connectedBody = body;
}

void VehicleSpawnPoint::OnFirstFrame() {
  VdxCarCamera* chase = FindObjectOfType<VdxCarCamera>();
  if (!chase || !spawned) return;
  chase->playerCar = &spawned->transform();
  if (auto* config = spawned->GetComponent<VdxCarCameraConfig>()) {
    chase->distance = config->distance;
    chase->height = config->height;
  }
  if (trailerJoint && trailerJoint->connectedBody) {
    // Pulled back and up so the coupled trailer is in view instead of around the camera.
    chase->distance += kTrailerCameraDistance;
    chase->height += kTrailerCameraHeight;
  }
  // Place the camera behind the truck at once instead of swinging in from where the scene put it.
  Transform& truck = spawned->transform();
  chase->transform().SetPosition(truck.position() - truck.forward() * chase->distance + Vector3::up() * chase->height);
  chase->transform().LookAt(truck.position());
}

}  // namespace taiga
