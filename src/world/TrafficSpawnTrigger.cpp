/*
 * Passes the player's entry into the volume on to the traffic manager as a spawn point. Other
 * colliders are ignored, as is an entry while no manager is live.
 */
#include "world/TrafficSpawnTrigger.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "world/TrafficManager.h"

namespace taiga {

TAIGA_REGISTER(TrafficSpawnTrigger)

void TrafficSpawnTrigger::Reflect(TypeBuilder<TrafficSpawnTrigger>& t) {
  TAIGA_FIELDS(t, TrafficSpawnTrigger, spawnNode);
}

void TrafficSpawnTrigger::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(Tags::kPlayer) || !TrafficManager::instance) return;
  TrafficManager::instance->AddCar(spawnNode ? spawnNode.get() : &transform());
}

}  // namespace taiga
