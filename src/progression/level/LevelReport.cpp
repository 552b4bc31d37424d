#include "progression/level/LevelReport.h"

#include "platform/engine/RunReport.h"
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

}  // namespace

void LevelReport::Register() {
  RunReport::SetSection("outcome", [] { return Json(outcome_); });
  RunReport::SetSection("gameOverCalls", [] { return Json(gameOverCalls_); });
  RunReport::SetSection("profile", [] { return ProfileJson(); });
}

}  // namespace taiga
