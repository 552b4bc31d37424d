#include <fstream>

#include "progression/ProfileFixture.h"
#include "progression/profile/SaveFile.h"

namespace taiga::test {
namespace {

class PlayerDataTest : public ProfileFixture {};

TEST_F(PlayerDataTest, FirstStartAppliesNewProfileAndWritesNothing) {
  PlayerData& profile = MakeProfile();
  EXPECT_EQ(PlayerData::instance.get(), &profile);
  EXPECT_EQ(PlayerData::Gold(), 1500);
  EXPECT_EQ(PlayerData::highestLevelStory, 1);
  EXPECT_EQ(PlayerData::highestLevelCareer, 1);
  EXPECT_EQ(PlayerData::playerLevel, 1);
  EXPECT_EQ(PlayerData::tutorialCompleted, 0);
  EXPECT_EQ(PlayerData::menuSteeringChoose, 1);
  ASSERT_EQ(profile.playerCars.size(), 5u);
  int owned = 0;
  for (const PlayerCar& car : profile.playerCars) owned += car.bought;
  EXPECT_EQ(owned, 1);
  EXPECT_TRUE(profile.GetCarOfType(CarType::UAZ)->bought);
  EXPECT_EQ(profile.GetCurrentCar(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_FALSE(SettingsStore::Instance().HasKey("GoldCurrent"));
}

TEST_F(PlayerDataTest, MoneyWithoutFileResetsTrucksAndWritesFileAtOnce) {
  SettingsStore::Instance().SetInt("GoldCurrent", 777);
  PlayerData::highestLevelStory = 9;
  PlayerData& profile = MakeProfile();
  EXPECT_EQ(PlayerData::Gold(), 777);
  EXPECT_EQ(profile.playerCars, DefaultPlayerCars());
  SaveLoadResult onDisk = SaveFile::Read(SavePath());
  ASSERT_EQ(onDisk.status, SaveLoadResult::Status::Ok);
  EXPECT_EQ(onDisk.data.highestLevelStory, 9);  // levels written as they were in memory
}

TEST_F(PlayerDataTest, SaveThenLoadRestoresProfileButTutorialExtrasAndCurrentCar) {
  PlayerData& profile = MakeProfile();
  PlayerData::SetGold(4321);
  PlayerData::missionLevel = 4;
  PlayerData::highestLevelStory = 5;
  PlayerData::highestLevelCareer = 3;
  PlayerData::steeringType = 2;
  PlayerData::tutorialCompleted = 1;
  PlayerData::tutorialCompletedLogging = 1;
  PlayerData::tutorialCompletedTow = 1;
  PlayerData::menuSteeringChoose = 0;
  PlayerData::currentCar = 3;
  profile.playerCars[2].bought = true;
  profile.playerCars[2].current = true;
  profile.playerCars[2].SetEngineUpgrade(GameRegime::Career, 4);
  profile.SaveData();
  const std::vector<PlayerCar> saved = profile.playerCars;

  PlayerData::ResetProcessState();
  ReopenStore();
  PlayerData& again = MakeProfile();
  EXPECT_EQ(PlayerData::Gold(), 4321);
  EXPECT_EQ(PlayerData::missionLevel, 4);
  EXPECT_EQ(PlayerData::highestLevelStory, 5);
  EXPECT_EQ(PlayerData::highestLevelCareer, 3);
  EXPECT_EQ(PlayerData::steeringType, 2);
  EXPECT_EQ(PlayerData::tutorialCompleted, 1);
  EXPECT_EQ(PlayerData::menuSteeringChoose, 0);
  EXPECT_EQ(PlayerData::tutorialCompletedLogging, 0);  // not copied back
  EXPECT_EQ(PlayerData::tutorialCompletedTow, 0);
  EXPECT_EQ(PlayerData::currentCar, 0);  // every save writes 0
  EXPECT_EQ(again.playerCars, saved);
  const PlayerCar* ural = again.GetCurrentCar();
  ASSERT_NE(ural, nullptr);
  EXPECT_EQ(ural->type, CarType::Ural);
  EXPECT_EQ(ural->EngineUpgrade(GameRegime::Career), 4);
  EXPECT_EQ(ural->EngineUpgrade(GameRegime::Story), 1);
}

TEST_F(PlayerDataTest, ReloadKeepsTheModeTheMenuSet) {
  PlayerData& profile = MakeProfile();
  profile.SaveData();
  PlayerData::SetGameRegime(GameRegime::Career);
  PlayerData::highestLevelCareer = 7;
  profile.SaveData();
  profile.LoadData();
  EXPECT_EQ(PlayerData::GetGameRegime(), GameRegime::Career);
  EXPECT_EQ(PlayerData::HighestLevel(), 7);
  PlayerData::SetGameRegime(GameRegime::Story);
  EXPECT_EQ(PlayerData::HighestLevel(), 1);
}

TEST_F(PlayerDataTest, GoldEventOnEverySetAndTutorialEventOnce) {
  MakeProfile();
  int gold = 0, tutorial = 0;
  PlayerData::GoldChanged.Add([&] { ++gold; });
  PlayerData::TutorialComplitedEvent.Add([&] { ++tutorial; });
  PlayerData::SetGold(1500);  // same value as before: still raised
  PlayerData::SetGold(1500);
  PlayerData::instance->TutorialCompleted();
  PlayerData::instance->TutorialCompleted();
  EXPECT_EQ(gold, 2);
  EXPECT_EQ(tutorial, 1);
  EXPECT_EQ(PlayerData::tutorialCompleted, 1);
}

TEST_F(PlayerDataTest, UnreadableFileIsMovedAsideAndReplacedKeepingMoney) {
  SettingsStore::Instance().SetInt("GoldCurrent", 900);
  std::ofstream(SavePath(), std::ios::binary) << "not a save file at all";
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
  PlayerData& profile = MakeProfile();
  EXPECT_EQ(PlayerData::Gold(), 900);
  EXPECT_EQ(PlayerData::highestLevelStory, 1);
  EXPECT_EQ(profile.playerCars, DefaultPlayerCars());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(".corrupt"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".corrupt"));
  EXPECT_EQ(SaveFile::Read(SavePath()).status, SaveLoadResult::Status::Ok);
}

TEST_F(PlayerDataTest, ClearDataKeepsMemoryUntilTheNextLoad) {
  PlayerData& profile = MakeProfile();
  PlayerData::SetGold(5000);
  PlayerData::highestLevelStory = 6;
  profile.SaveData();
  profile.ClearData();
  EXPECT_EQ(PlayerData::Gold(), 5000);
  EXPECT_EQ(PlayerData::highestLevelStory, 6);
  profile.LoadData();
  EXPECT_EQ(PlayerData::Gold(), 1500);
  EXPECT_EQ(PlayerData::highestLevelStory, 1);
}

TEST_F(PlayerDataTest, SecondProfileObjectRemovesItself) {
  PlayerData& first = MakeProfile();
  SceneObject* second = engine().CreateObject("Profile2");
  second->AddComponent<PlayerData>();
  Frames(1);
  EXPECT_EQ(PlayerData::instance.get(), &first);
  EXPECT_EQ(engine().Find("Profile2"), nullptr);
}

TEST(PlayerDataTables, UpgradePricesHaveElevenLevels) {
  const int32_t expected[] = {1000, 2000, 3000, 4000, 5000, 10000, 15000, 20000, 25000, 30000, 30000};
  for (const auto* table : {&PlayerData::EngineUpgrade, &PlayerData::BreaksUpgrade, &PlayerData::SteerUpgrade}) {
    ASSERT_EQ(table->size(), 11u);
    for (int level = 1; level <= 11; ++level) EXPECT_EQ(table->at(level), expected[level - 1]);
  }
}

}  // namespace
}  // namespace taiga::test
