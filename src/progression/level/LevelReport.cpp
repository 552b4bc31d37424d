#include "progression/level/LevelReport.h"

#include "platform/engine/RunReport.h"
#include "progression/level/GameManager.h"
#include "progression/level/TaskController.h"
#include "progression/profile/PlayerData.h"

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
  if (PlayerData::instance)
    for (const PlayerCar& car : PlayerData::instance->playerCars) cars.push_back(CarJson(car));
  return {{"gold", PlayerData::Gold()},
          {"highestLevelStory", PlayerData::highestLevelStory},
          {"highestLevelCareer", PlayerData::highestLevelCareer},
          {"missionLevel", PlayerData::missionLevel},
          {"GameRegime", EnumToString(PlayerData::GetGameRegime())},
          {"playerCars", cars}};
}

// The running mission: its level, mode and the kind of work it asks for.
Json MissionJson() {
  const GameManager* level = GameManager::instance;
  if (!level || !level->taskController) return Json::object();
  const Task& task = level->taskController->currentTask;
  return {{"level", PlayerData::missionLevel},
          {"mode", EnumToString(PlayerData::GetGameRegime())},
          {"kind", task.Kind()},
          {"carType", EnumToString(task.carType)},
          {"rain", task.rain},
          {"night", task.night}};
}

}  // namespace

void LevelReport::Register() {
  RunReport::SetSection("outcome", [] { return Json(outcome_); });
  RunReport::SetSection("gameOverCalls", [] { return Json(gameOverCalls_); });
  RunReport::SetSection("profile", [] { return ProfileJson(); });
  RunReport::SetSection("mission", [] { return MissionJson(); });
}

}  // namespace taiga
