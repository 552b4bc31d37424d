/*
 * Completes the current mission when the player enters the trigger; other colliders are ignored,
 * and without a game manager or task controller nothing happens.
 */
#include "progression/FinishMission.h"

#include "progression/GameManager.h"
#include "progression/TaskController.h"
#include "progression/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(FinishMission)

void FinishMission::OnTriggerEnter(Collider& other) {
  if (!TriggerContact::IsPlayer(other)) return;
  if (GameManager::instance && GameManager::instance->taskController)
    GameManager::instance->taskController->CompleteMission();
}

}  // namespace taiga
