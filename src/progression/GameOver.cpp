/*
 * Ends the level with the cause TruckLost when the player enters this trigger.
 */
#include "progression/GameOver.h"

#include "progression/GameManager.h"
#include "progression/LoseReason.h"
#include "progression/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(GameOver)

void GameOver::OnTriggerEnter(Collider& other) {
  if (!TriggerContact::IsPlayer(other, true) || !GameManager::instance) return;
  // Set before GameOver runs, so the cause is already in place.
  LoseReason::Set(LoseCause::TruckLost);
  GameManager::instance->GameOver();
}

}  // namespace taiga
