/*
 * Ends the level when the player's collider enters, recording TruckLost before GameOver so the
 * cause is already set when the level ends.
 */
#include "progression/level/LoseTrigger.h"

#include "core/LoseReason.h"
#include "progression/level/GameManager.h"
#include "progression/level/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(LoseTrigger)

void LoseTrigger::OnTriggerEnter(Collider& other) {
  if (!TriggerContact::IsPlayer(other) || !GameManager::instance) return;
  LoseReason::Set(LoseCause::TruckLost);
  GameManager::instance->GameOver();
}

}  // namespace taiga
