/*
 * Builds one truck prefab at this object's pose on the first frame and gives it an AI driver. The
 * truck is renamed, untagged and placed before the driver component is added and receives this
 * point's settings.
 */
#include "world/AITruckSpawnPoint.h"

#include "platform/engine/SceneLoader.h"
#include "vehicle/VdxCarControllerV2.h"
#include "world/VdxAICarController.h"
#include "world/VdxAIWaypointsContainer.h"

namespace taiga {

TAIGA_REGISTER(AITruckSpawnPoint)

void AITruckSpawnPoint::Reflect(TypeBuilder<AITruckSpawnPoint>& t) {
  TAIGA_FIELDS(t, AITruckSpawnPoint, truck, limitSpeed, maximumSpeed, waypoints, spawned);
}

void AITruckSpawnPoint::OnFirstFrame() {
  SceneLoader loader(Engine::Current());
  SceneObject* built = loader.InstantiatePrefab(truck);
  // A failed build logs the loader's errors and leaves spawned unset, so code that reads it must
  // allow for an empty reference.
  if (!built) {
    for (const std::string& e : loader.errors()) Log::Error(e);
    return;
  }
  built->name = object().name + " " + truck;
  built->tag = "Untagged";  // not the player: missions and cameras look for "Player"
  built->transform().SetPositionAndRotation(transform().position(), transform().rotation());
  // The cab display shows the player's truck only.
  if (auto* car = built->GetComponent<VdxCarControllerV2>()) car->dashBoard = false;
  VdxAICarController* ai = built->AddComponent<VdxAICarController>();
  ai->limitSpeed = limitSpeed;
  ai->maximumSpeed = maximumSpeed;
  ai->waypointsContainer = waypoints;
  spawned = built;
}

}  // namespace taiga
