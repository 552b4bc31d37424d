/*
 * Converts between the profile values held in memory and the record that the save file carries,
 * and builds the starting truck list. Loading goes through ApplyGameData, which repairs an empty
 * truck list and an index out of range; saving goes through MakeGameData, which copies the values
 * unchecked.
 */
#include "progression/profile/ProfileValues.h"

namespace taiga {

std::vector<PlayerCar> DefaultPlayerCars() {
  return {PlayerCar(CarType::UAZ, 0, true), PlayerCar(CarType::Zil, 20000, false),
          PlayerCar(CarType::Ural, 40000, false), PlayerCar(CarType::Kraz, 60000, false),
          PlayerCar(CarType::Maz, 80000, false)};
}

void ApplyGameData(const GameData& data, ProfileValues& profile) {
  profile.playerLevel = data.playerLevel;
  profile.missionLevel = data.missionLevel;
  profile.highestLevelStory = data.highestLevelStory;
  profile.highestLevelCareer = data.highestLevelCareer;
  profile.steeringType = data.steeringType;
  profile.tutorialCompleted = data.tutorialCompleted;
  profile.menuSteeringChoose = data.menuSteeringChoose;
  profile.playerCars = data.cars.empty() ? DefaultPlayerCars() : data.cars;
  // The trucks must be assigned before this check, because the index is measured against the list
  // actually in use. A record without trucks and with currentCar 3 keeps 3, as the default list
  // has five; currentCar 5 or -1 becomes 0.
  const bool indexValid =
      data.currentCar >= 0 && data.currentCar < static_cast<int32_t>(profile.playerCars.size());
  profile.currentCar = indexValid ? data.currentCar : 0;
}

GameData MakeGameData(const ProfileValues& profile) {
  GameData data;
  data.currentCar = 0;
  data.playerLevel = profile.playerLevel;
  data.missionLevel = profile.missionLevel;
  data.highestLevelStory = profile.highestLevelStory;
  data.highestLevelCareer = profile.highestLevelCareer;
  data.steeringType = profile.steeringType;
  data.tutorialCompleted = profile.tutorialCompleted;
  data.tutorialCompletedLogging = profile.tutorialCompletedLogging;
  data.tutorialCompletedTow = profile.tutorialCompletedTow;
  data.menuSteeringChoose = profile.menuSteeringChoose;
  data.cars = profile.playerCars;
  return data;
}

}  // namespace taiga
