/*
 * Latches the player's first entry, then either hands `newTarget` to the mission controller and
 * swaps this point for the next one, or ends the guidance.
 */
#include "progression/level/Checkpoint.h"

#include "progression/level/GameManager.h"
#include "progression/level/TaskController.h"
#include "progression/level/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(Checkpoint)

void Checkpoint::Reflect(TypeBuilder<Checkpoint>& t) {
  TAIGA_FIELDS(t, Checkpoint, newTarget, reached);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
  if (reached || !TriggerContact::IsPlayer(other)) return;
  reached = true;
  TaskController* tasks = GameManager::instance ? GameManager::instance->taskController.get() : nullptr;
  if (newTarget) {
    // Only this call needs the mission controller; the swap of objects below happens without one
    // too.
    if (tasks) tasks->SetNewTarget(newTarget);
    newTarget->object().SetActive(true);
    object().SetActive(false);
  } else if (tasks && tasks->arrow) {
    tasks->arrow->object().SetActive(false);
  }
}

}  // namespace taiga
