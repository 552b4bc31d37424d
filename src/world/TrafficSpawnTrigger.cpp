#include "world/TrafficSpawnTrigger.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "world/TrafficManager.h"

namespace taiga {

TAIGA_REGISTER(TrafficSpawnTrigger)

void TrafficSpawnTrigger::Reflect(TypeBuilder<TrafficSpawnTrigger>& t) {
  t.Field("spawnNode", &TrafficSpawnTrigger::spawnNode);
}

void TrafficSpawnTrigger::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(Tags::kPlayer) || !TrafficManager::instance) return;
  TrafficManager::instance->AddCar(spawnNode ? spawnNode.get() : &transform());
}

}  // namespace taiga
