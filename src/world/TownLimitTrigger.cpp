/*
 * Switches the traffic to this limit's speeds when a collider tagged as the player enters; without
 * a live TrafficManager nothing happens.
 */
#include "world/TownLimitTrigger.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "world/TrafficManager.h"

namespace taiga {

TAIGA_REGISTER(TownLimitTrigger)

void TownLimitTrigger::Reflect(TypeBuilder<TownLimitTrigger>& t) { TAIGA_FIELDS(t, TownLimitTrigger, inCity); }

void TownLimitTrigger::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(Tags::kPlayer) && TrafficManager::instance) TrafficManager::instance->UpdateSpeeds(inCity);
}

}  // namespace taiga
