/*
 * Sets up and completes the current mission. Init selects it through SetMission, which copies the
 * task, configures the zone sphere on this object and shows the text; a routine then aims the
 * arrow at this object every frame. Trigger events keep `correct_zone` and the arrow's visibility
 * in step with the player, and CompleteMission raises the event, unlocks, and shows the win
 * screen.
 */
#include "progression/level/TaskController.h"

#include "progression/level/AudioManager.h"
#include "progression/level/GameManager.h"
#include "progression/profile/PlayerData.h"
#include "progression/level/TextManager.h"
#include "progression/level/TriggerContact.h"
#include "progression/level/WinScreen.h"

namespace taiga {

TAIGA_REGISTER(TaskController)

void TaskController::Reflect(TypeBuilder<TaskController>& t) {
  TAIGA_FIELDS(t, TaskController, win_screen, lose_screen, textManager, gameGUI, arrow, damage, correct_zone,
               career, story)
      .Method("CompleteMission", &TaskController::CompleteMission)
      .Method("ResetTaskCounters", &TaskController::ResetTaskCounters);
}

std::vector<Task>& TaskController::tasks() {
  return PlayerData::GetGameRegime() == GameRegime::Story ? story : career;
}

// SetMission must come first, since the check below reads the task it selects. SetMission itself
// starts no arrow routine.
void TaskController::Init() {
  SetMission(PlayerData::missionLevel);
  if (currentTask.position && currentTask.radius != 0) StartRoutine(ArrowRoutine());
}

void TaskController::SetMission(int id) {
  std::vector<Task>& list = tasks();
  if (id >= 0 && id < int(list.size())) {
    // This is a copy, so later changes to `currentTask` leave the content array untouched.
    currentTask = list[size_t(id)];
  } else {
    Log::Error("TaskController: no mission for level " + std::to_string(id) + " in this mode");
    currentTask = Task();
  }
  ID_ = id;
  if (currentTask.radius != 0) {
    TriggerContact::SetSphereEnabled(object(), true);
    SetArrowActive(true);
    // Without a position the zone stays where this object already is.
    if (currentTask.position) transform().SetPosition(currentTask.position->position());
    TriggerContact::SetSphereRadius(object(), currentTask.radius);
    correct_zone = false;
  } else {
    TriggerContact::SetSphereEnabled(object(), false);
    // With no zone to enter, the player counts as being in the right place from the start.
    correct_zone = true;
    SetArrowActive(false);
  }
  if (textManager) textManager->ShowText(currentTask.DisplayDescription());
}

void TaskController::SetArrowActive(bool active) {
  if (arrow) arrow->object().SetActive(active);
}

// Rereads the radius every frame, so selecting a mission without a zone ends the routine.
Routine TaskController::ArrowRoutine() {
  while (currentTask.radius != 0) {
    if (arrow) {
      arrow->LookAt(transform().position());
      tmpVect3_ = arrow->eulerAngles();
      tmpVect3_.x = kArrowPitch;  // keep yaw and roll, tilt the arrow down at a fixed angle
      arrow->SetEulerAngles(tmpVect3_);
    }
    co_await Wait::NextFrame();
  }
}

// Moving this object is enough to redirect the arrow, because ArrowRoutine reads its position each
// frame.
void TaskController::SetNewTarget(Transform* target) {
  if (target) transform().SetPosition(target->position());
}

void TaskController::AddGold(int reward) { PlayerData::SetGold(PlayerData::Gold() + reward); }

void TaskController::CompleteMission() {
  // Raised before anything else so that subscribers, such as the mission clock, know of the
  // completion before the win screen pauses the game.
  MissionCompleted.Invoke();
  // Normally the level controller has unlocked already and the two numbers no longer match.
  if (PlayerData::missionLevel == PlayerData::HighestLevel() && PlayerData::missionLevel <= 29) {
    // Finishing level 7 with highest level 7 unlocks 8, while replaying level 3 unlocks nothing.
    // Level 29 is the last that can raise the number, to 30.
    PlayerData::SetHighestLevel(PlayerData::HighestLevel() + 1);
    if (PlayerData::instance) PlayerData::instance->SaveData();
  }
  if (AudioManager::instance) AudioManager::instance->PlaySound("win");
  if (GameManager::instance && GameManager::instance->commonGUI) GameManager::instance->commonGUI->SetActive(false);
  // The reward is passed for display; changing the profile's money is AddGold's job.
  if (win_screen) win_screen->Show(currentTask.reward);
}

void TaskController::ResetTaskCounters() {
  currentLogInCar_ = currentTreesChoped_ = currentTreeDelivered_ = 0;
}

void TaskController::OnTriggerEnter(Collider& other) {
  if (!TriggerContact::IsPlayer(other)) return;
  correct_zone = true;
  // The arrow is just hidden. ArrowRoutine keeps turning it, so it already points the right way
  // when the player leaves the zone.
  SetArrowActive(false);
}

void TaskController::OnTriggerLeave(Collider& other) {
  if (!TriggerContact::IsPlayer(other)) return;
  correct_zone = false;
  SetArrowActive(true);
}

}  // namespace taiga
