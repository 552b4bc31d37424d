/*
 * Passes each contact by the player on to the mission controller; it keeps no latch, so a second
 * entry calls CompleteMission again.
 */
#include "progression/level/FinishMission.h"

#include "progression/level/GameManager.h"
#include "progression/level/TaskController.h"
#include "progression/level/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(FinishMission)

void FinishMission::OnTriggerEnter(Collider& other) {
  if (!TriggerContact::IsPlayer(other)) return;
  if (GameManager::instance && GameManager::instance->taskController)
    GameManager::instance->taskController->CompleteMission();
}

}  // namespace taiga
