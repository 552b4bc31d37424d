/*
 * Turns the state of the level and the profile into JSON for the run report. Register hands over
 * one callback per section, and each callback builds its value when it is called, so the report
 * shows the state at that moment and not at registration. The mission comes from the live level
 * controller, the profile from PlayerData, and the outcome from the static counters that the
 * level's endings update.
 */
#include "progression/level/LevelReport.h"

#include "platform/engine/RunReport.h"
#include "progression/profile/PlayerData.h"
#include "progression/level/GameManager.h"
#include "core/LoseReason.h"
#include "progression/level/MissionTimer.h"
#include "progression/profile/PlayerData.h"
#include "progression/level/TaskController.h"

namespace taiga {
namespace {

Json CarJson(const PlayerCar& car) {
  return {{"type", EnumToString(car.type)},
          {"price", car.price},
          {"bought", car.bought},
          {"current", car.current},
          {"engineUpgradeStory", car.engineUpgradeStory},
          {"engineUpgradeCareer", car.engineUpgradeCareer},
          {"brakeUpgradeStory", car.brakeUpgradeStory},
          {"brakeUpgradeCareer", car.brakeUpgradeCareer},
          {"steerUpgradeStory", car.steerUpgradeStory},
          {"steerUpgradeCareer", car.steerUpgradeCareer}};
}

Json ProfileJson() {
  Json cars = Json::array();
  // Without a profile object the truck list is an empty array; the static values below are still
  // reported.
  if (PlayerData::instance)
    for (const PlayerCar& car : PlayerData::instance->playerCars) cars.push_back(CarJson(car));
  return {{"gold", PlayerData::Gold()},
          {"highestLevelStory", PlayerData::highestLevelStory},
          {"highestLevelCareer", PlayerData::highestLevelCareer},
          {"missionLevel", PlayerData::missionLevel},
          {"GameRegime", EnumToString(PlayerData::GetGameRegime())},
          {"playerCars", cars}};
}

// The running mission: what the level asks and how it is played.
Json MissionJson() {
  const GameManager* level = GameManager::instance;
  // With no level or no mission controller the whole section is JSON null.
  if (!level || !level->taskController) return nullptr;
  const Task& task = level->taskController->currentTask;
  // One active timer among all those found is enough to make the mission timed.
  bool timed = false;
  for (const MissionTimer* timer : Engine::Current().FindObjectsOfType<MissionTimer>(true))
    timed = timed || timer->timerActive;
  return {{"level", PlayerData::missionLevel},
          {"mode", EnumToString(PlayerData::GetGameRegime())},
          {"kind", task.Kind()},
          {"actionRequired", EnumToString(task.actionRequired)},
          {"kind", task.Kind()},
          {"carType", EnumToString(task.carType)},
          {"reward", task.reward},
          {"night", task.night},
          {"rain", task.rain},
          {"timed", timed},
          {"loseReason", LoseReason::Name(LoseReason::cause())}};
}

}  // namespace

// Runs at each level start. The callbacks capture nothing and look up the live objects anew, so
// none of them keeps a pointer to a level that has ended.
void LevelReport::Register() {
  RunReport::SetSection("mission", [] { return MissionJson(); });
  RunReport::SetSection("outcome", [] { return Json(outcome_); });
  RunReport::SetSection("gameOverCalls", [] { return Json(gameOverCalls_); });
  RunReport::SetSection("profile", [] { return ProfileJson(); });
  RunReport::SetSection("mission", [] { return MissionJson(); });
}

}  // namespace taiga
