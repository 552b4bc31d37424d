/*
 * Offers a mission through a trigger: the first frame hides the giver if the current truck is of
 * another type, and later player entries raise the event unless blocked.
 */
#include "progression/level/TaskGiver.h"

#include "progression/profile/PlayerData.h"
#include "progression/level/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(TaskGiver)

void TaskGiver::Reflect(TypeBuilder<TaskGiver>& t) {
  TAIGA_FIELDS(t, TaskGiver, task).Method("ResetTask", &TaskGiver::ResetTask);
}

void TaskGiver::OnFirstFrame() {
  blockMission_ = false;
  // With no profile or no current truck there is nothing to compare, so the giver stays visible.
  const PlayerCar* car = PlayerData::instance ? PlayerData::instance->GetCurrentCar() : nullptr;
  if (car && car->type != task.carType) object().SetActive(false);
}

void TaskGiver::OnTriggerEnter(Collider& other) {
  if (!TriggerContact::IsPlayer(other) || blockMission_) return;
  if (!TaskCanBeStarted.empty()) TaskCanBeStarted.Invoke(this);
}

void TaskGiver::ResetTask() { StartRoutine(UnblockLater()); }

// Each ResetTask call runs its own wait, so a block set during a wait is lifted when that wait
// ends.
Routine TaskGiver::UnblockLater() {
  co_await Wait::Seconds(kUnblockSeconds);
  blockMission_ = false;
}

}  // namespace taiga
