/*
 * A player contact here loses the level, with TruckLost as the cause.
 */
#include "progression/LoseTrigger.h"

#include "progression/GameManager.h"
#include "progression/LoseReason.h"
#include "progression/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(LoseTrigger)

void LoseTrigger::OnTriggerEnter(Collider& other) {
  // With no GameManager the contact is dropped and the lose reason stays untouched.
  if (!TriggerContact::IsPlayer(other) || !GameManager::instance) return;
  LoseReason::Set(LoseCause::TruckLost);
  GameManager::instance->GameOver();
}

}  // namespace taiga
