/*
 * Runs a level's countdown. The first frame hides the clock, then matches the current level and
 * mode against `levels`; a match shows it again and starts a routine that ticks once per second.
 * At zero the routine raises TimeRunOut_, whose handler either ends the level or, after
 * completion, just hides the clock.
 */
#include "progression/level/MissionTimer.h"

#include "core/LoseReason.h"
#include "progression/level/GameManager.h"
#include "progression/profile/PlayerData.h"
#include "progression/level/TaskController.h"

namespace taiga {

TAIGA_REGISTER(MissionTimer)

void MissionTimer::Reflect(TypeBuilder<MissionTimer>& t) {
  TAIGA_FIELDS(t, MissionTimer, timerText, timerObj, residualTime, timerActive, levels, time)
      .Method("StartCountDown", &MissionTimer::StartCountDown)
      .Method("AddTime", &MissionTimer::AddTime);
}

void MissionTimer::OnFirstFrame() {
  if (timerText) timerText->object().SetActive(false);
  if (timerObj) timerObj->SetActive(false);
  timerActive = false;
  int found = -1;
  Ref<MissionTimer> self = this;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] != PlayerData::missionLevel || PlayerData::GetGameRegime() != mode()) continue;
    if (timerText) timerText->object().SetActive(true);
    if (timerObj) timerObj->SetActive(true);
    timerActive = true;
    // Subscribed before StartCountDown, because a limit of zero skips the waiting loop and raises
    // the event without a tick.
    TimeRunOut_.Add([self] { if (self) self->OnTimeRunOut(); });  // once per matching entry
    // The last match wins: with levels {3, 5, 3} and level 3, found ends as 2 and time[2] is the
    // limit.
    found = int(i);
  }
  if (found >= 0) {
    if (size_t(found) < time.size()) StartCountDown(time[size_t(found)]);
    else Log::Error(name() + ": level " + std::to_string(levels[size_t(found)]) + " has no time limit entry");
  }
  if (GameManager::instance && GameManager::instance->taskController)
    GameManager::instance->taskController->MissionCompleted.Add([self] {
      if (self) self->PlayerCompletedMission();
    });
}

void MissionTimer::StartCountDown(float seconds) {
  residualTime = seconds;
  UpdateText();
  StartRoutine(CountDown());
}

// A running CountDown picks the change up at its next check; once that loop has ended, adding time
// does not restart it.
void MissionTimer::AddTime(float amountOfTime) { residualTime += amountOfTime; }

std::string MissionTimer::Display(float seconds) { return TextFormat::MinutesSeconds(seconds); }

void MissionTimer::UpdateText() {
  // Clamps the field itself, not only the text: a start of 2.5 ticks to 1.5, 0.5 and then -0.5,
  // stored as 0, so time runs out after three waits.
  if (residualTime < 0) residualTime = 0;
  if (timerText) timerText->text = Display(residualTime);
}

Routine MissionTimer::CountDown() {
  // A remainder below one second counts as a whole second.
  while (residualTime > 0) {
    co_await Wait::Seconds(1);
    residualTime -= 1;
    UpdateText();
  }
  TimeRunOut_.Invoke();
}

// Completion does not stop the countdown, so this still runs afterwards and the flag decides the
// outcome.
void MissionTimer::OnTimeRunOut() {
  if (!missionComplete_) {
    LoseReason::Set(LoseCause::TimeOut);
    if (GameManager::instance) GameManager::instance->GameOver();
  } else {
    object().SetActive(false);
  }
}

}  // namespace taiga
