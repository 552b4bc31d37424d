#include "vehicle/VehicleSpawnPoint.h"

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCarCamera.h"
#include "cameras/VdxCarCameraConfig.h"
#include "platform/engine/SceneLoader.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VehicleSpawnPoint)

void VehicleSpawnPoint::Reflect(TypeBuilder<VehicleSpawnPoint>& t) {
  t.Field("defaultTruck", &VehicleSpawnPoint::defaultTruck)
      .Field("useTouchControls", &VehicleSpawnPoint::useTouchControls)
      .Field("showSteeringChangers", &VehicleSpawnPoint::showSteeringChangers)
      .Field("spawned", &VehicleSpawnPoint::spawned);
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
  }
  spawned = truck;
}

void VehicleSpawnPoint::OnFirstFrame() {
  VdxCarCamera* chase = FindObjectOfType<VdxCarCamera>();
  if (!chase || !spawned) return;
  chase->playerCar = &spawned->transform();
  if (auto* config = spawned->GetComponent<VdxCarCameraConfig>()) {
    chase->distance = config->distance;
    chase->height = config->height;
  }
  // Place the camera behind the truck at once instead of swinging in from where the scene put it.
  Transform& truck = spawned->transform();
  chase->transform().SetPosition(truck.position() - truck.forward() * chase->distance + Vector3::up() * chase->height);
  chase->transform().LookAt(truck.position());
}

}  // namespace taiga
