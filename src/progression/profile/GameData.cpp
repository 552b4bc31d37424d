/*
 * Checks a save record field by field and reports the first value out of range. Validate goes
 * through the record's own fields and then each truck, using tables that pair a test result with
 * the field's name and value; an empty string means that every check passed. playerLevel and
 * steeringType are not checked.
 */
#include "progression/profile/GameData.h"

#include <utility>

namespace taiga {
namespace {

std::string OutOfRange(const std::string& field, int32_t value) {
  return field + " out of range: " + std::to_string(value);
}

bool IsFlag(int32_t value) { return value == 0 || value == 1; }

bool IsUpgradeLevel(int32_t level) { return level >= 1 && level <= GameData::kMaxUpgradeLevel; }

// Unlike upgrade levels, which start at 1, level numbers may be 0, the value of a fresh record.
bool IsLevelNumber(int32_t level) { return level >= 0 && level <= GameData::kMaxLevelNumber; }

// `name` is the prefix of the message: a price of -5 in the third truck gives "cars[2].price out
// of range: -5".
std::string ValidateCar(const PlayerCar& car, const std::string& name) {
  // The type may be a number cast straight from a file, so it is compared as an integer with the
  // count of models.
  const auto type = static_cast<int32_t>(car.type);
  const std::pair<bool, std::pair<const char*, int32_t>> checks[] = {
      {type >= 0 && type < kCarTypeCount, {"type", type}},
      {IsUpgradeLevel(car.engineUpgradeStory), {"engineUpgradeStory", car.engineUpgradeStory}},
      {IsUpgradeLevel(car.engineUpgradeCareer), {"engineUpgradeCareer", car.engineUpgradeCareer}},
      {IsUpgradeLevel(car.brakeUpgradeStory), {"brakeUpgradeStory", car.brakeUpgradeStory}},
      {IsUpgradeLevel(car.brakeUpgradeCareer), {"brakeUpgradeCareer", car.brakeUpgradeCareer}},
      {IsUpgradeLevel(car.steerUpgradeStory), {"steerUpgradeStory", car.steerUpgradeStory}},
      {IsUpgradeLevel(car.steerUpgradeCareer), {"steerUpgradeCareer", car.steerUpgradeCareer}},
      {car.price >= 0, {"price", car.price}},
  };
  // Table order decides which problem is reported when there are several.
  for (const auto& [ok, field] : checks) {
    if (!ok) return OutOfRange(name + "." + field.first, field.second);
  }
  return {};
}

}  // namespace

std::string GameData::Validate() const {
  if (cars.size() > kMaxCars) return "more than " + std::to_string(kMaxCars) + " cars";
  // Signed and 64 bits wide, so comparing it with currentCar involves no signed-to-unsigned
  // conversion.
  const int64_t carCount = static_cast<int64_t>(cars.size());
  // currentCar 0 passes even with no trucks, which lets an empty record validate; with three
  // trucks 0 to 2 pass.
  const std::pair<bool, std::pair<const char*, int32_t>> checks[] = {
      {currentCar >= 0 && (currentCar < carCount || currentCar == 0), {"currentCar", currentCar}},
      {IsLevelNumber(missionLevel), {"missionLevel", missionLevel}},
      {IsLevelNumber(highestLevelStory), {"highestLevelStory", highestLevelStory}},
      {IsLevelNumber(highestLevelCareer), {"highestLevelCareer", highestLevelCareer}},
      {IsFlag(tutorialCompleted), {"tutorialCompleted", tutorialCompleted}},
      {IsFlag(tutorialCompletedLogging), {"tutorialCompletedLogging", tutorialCompletedLogging}},
      {IsFlag(tutorialCompletedTow), {"tutorialCompletedTow", tutorialCompletedTow}},
      {IsFlag(menuSteeringChoose), {"menuSteeringChoose", menuSteeringChoose}},
  };
  for (const auto& [ok, field] : checks) {
    if (!ok) return OutOfRange(field.first, field.second);
  }
  for (std::size_t i = 0; i < cars.size(); ++i) {
    std::string problem = ValidateCar(cars[i], "cars[" + std::to_string(i) + "]");
    if (!problem.empty()) return problem;
  }
  return {};
}

}  // namespace taiga
