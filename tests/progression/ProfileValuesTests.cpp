/*
 * Checks the conversion between the stored record GameData and the live ProfileValues, and the
 * trucks and upgrade levels a player starts with. ApplyGameData copies a record into the profile
 * and MakeGameData builds one from it, but the trip is not symmetric: two tutorial flags are
 * dropped on load, and currentCar is lost on save.
 */
#include "progression/profile/ProfileValues.h"

#include <gtest/gtest.h>

namespace taiga {
namespace {

TEST(ProfileValues, LoadCopiesEverythingButTheUnusedTutorialFlags) {
  GameData data;
  data.currentCar = 3;
  data.playerLevel = 2;
  data.missionLevel = 7;
  data.highestLevelStory = 8;
  data.highestLevelCareer = 12;
  data.steeringType = 2;
  data.tutorialCompleted = 1;
  data.tutorialCompletedLogging = 1;
  data.tutorialCompletedTow = 1;
  data.menuSteeringChoose = 0;
  data.cars = DefaultPlayerCars();
  // The current mark travels inside the truck list, so it survives the save that resets
  // currentCar.
  data.cars[1].current = true;
  ProfileValues profile;
  ApplyGameData(data, profile);
  EXPECT_EQ(profile.currentCar, 3);
  EXPECT_EQ(profile.missionLevel, 7);
  EXPECT_EQ(profile.highestLevelCareer, 12);
  EXPECT_EQ(profile.steeringType, 2);
  EXPECT_EQ(profile.tutorialCompletedLogging, 0);
  EXPECT_EQ(profile.tutorialCompletedTow, 0);
  EXPECT_EQ(profile.playerCars, data.cars);
  const GameData saved = MakeGameData(profile);
  EXPECT_EQ(saved.currentCar, 0);  // a save always writes 0
  EXPECT_EQ(saved.highestLevelStory, 8);
  EXPECT_EQ(saved.cars, data.cars);
}

// An empty truck list is not kept as it is: ApplyGameData puts the five default trucks in its
// place.
TEST(ProfileValues, RecordWithoutTrucksGivesTheDefaultList) {
  GameData data;
  ProfileValues profile;
  ApplyGameData(data, profile);
  ASSERT_EQ(profile.playerCars.size(), 5u);
  EXPECT_EQ(profile.currentCar, 0);
}

TEST(ProfileValues, DefaultTrucksFollowGarageOrder) {
  const std::vector<PlayerCar> cars = DefaultPlayerCars();
  const std::pair<CarType, int32_t> expected[] = {{CarType::UAZ, 0},
                                                  {CarType::Zil, 20000},
                                                  {CarType::Ural, 40000},
                                                  {CarType::Kraz, 60000},
                                                  {CarType::Maz, 80000}};
  ASSERT_EQ(cars.size(), std::size(expected));
  for (std::size_t i = 0; i < cars.size(); ++i) {
    EXPECT_EQ(cars[i].type, expected[i].first);
    EXPECT_EQ(cars[i].price, expected[i].second);
    // Index 0 is the free UAZ, the one truck a new player owns.
    EXPECT_EQ(cars[i].bought, i == 0);
    EXPECT_FALSE(cars[i].current);
    EXPECT_EQ(cars[i].EngineUpgrade(GameRegime::Story), 1);
  }
}

// Each setter changes the level of the given mode alone: raising the Career engine to 4 leaves the
// Story engine at its starting 1.
TEST(PlayerCar, UpgradesAreKeptPerMode) {
  PlayerCar car(CarType::Kraz, 60000, false);
  car.SetEngineUpgrade(GameRegime::Career, 4);
  car.SetSteerUpgrade(GameRegime::Story, 3);
  EXPECT_EQ(car.EngineUpgrade(GameRegime::Story), 1);
  EXPECT_EQ(car.EngineUpgrade(GameRegime::Career), 4);
  EXPECT_EQ(car.engineUpgradeCareer, 4);
  EXPECT_EQ(car.SteerUpgrade(GameRegime::Story), 3);
  EXPECT_EQ(car.BrakeUpgrade(static_cast<GameRegime>(7)), car.brakeUpgradeCareer);  // not Story: Career
}

}  // namespace
}  // namespace taiga
