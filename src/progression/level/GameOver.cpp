/*
 * Sets the lose cause before calling the level controller, so that it is already known while the
 * level ends.
 */
#include "progression/level/GameOver.h"

#include "core/LoseReason.h"
#include "progression/level/GameManager.h"
#include "progression/level/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(GameOver)

void GameOver::OnTriggerEnter(Collider& other) {
  if (!TriggerContact::IsPlayer(other, true) || !GameManager::instance) return;
  LoseReason::Set(LoseCause::TruckLost);
  GameManager::instance->GameOver();
}

}  // namespace taiga
