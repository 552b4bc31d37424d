/*
 * Runs a PlayerData component through first start, saving, reloading, damage and sudden kills, and
 * checks that the save file, its backup and the money in the settings store still agree.
 * MakeProfile loads the profile as it creates the component; tests then change the static values,
 * call SaveData, and imitate a restart with ResetProcessState and ReopenStore before a second
 * MakeProfile. The reset has to come before that second load, or values still in memory would hide
 * a load that read nothing. Money is kept in the store under GoldCurrent and the rest in the file,
 * so each can be lost without the other.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>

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
  // bought counts as 0 or 1, so a sum of 1 together with the next check proves that the UAZ is the
  // one truck owned.
  for (const PlayerCar& car : profile.playerCars) owned += car.bought;
  EXPECT_EQ(owned, 1);
  EXPECT_TRUE(profile.GetCarOfType(CarType::UAZ)->bought);
  EXPECT_EQ(profile.GetCurrentCar(), nullptr);
  // Loading alone leaves neither file nor key. A key written here would make a player who never
  // saved look like one whose file was lost.
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_FALSE(SettingsStore::Instance().HasKey("GoldCurrent"));
}

// At process start the in-memory levels are zeros; the repaired file gets a new profile's values, so
// that level 1 stays playable and winning it unlocks level 2.
TEST_F(PlayerDataTest, MoneyWithoutFileWritesNewProfileValuesAtOnce) {
  // A key without a file stands for an existing player whose file is gone: the 777 is kept and the
  // other values are filled in.
  SettingsStore::Instance().SetInt("GoldCurrent", 777);
  PlayerData& profile = MakeProfile();
  EXPECT_EQ(PlayerData::Gold(), 777);
  EXPECT_EQ(profile.playerCars, DefaultPlayerCars());
  // No SaveData call comes before this, so the load itself must have written the file.
  SaveLoadResult onDisk = SaveFile::Read(SavePath());
  ASSERT_EQ(onDisk.status, SaveLoadResult::Status::Ok);
  EXPECT_EQ(onDisk.data.highestLevelStory, 1);
  EXPECT_EQ(onDisk.data.highestLevelCareer, 1);
  EXPECT_EQ(onDisk.data.playerLevel, 1);
  EXPECT_EQ(onDisk.data.menuSteeringChoose, 1);
}

// A reload in a running game whose file vanished keeps the progress the game holds.
TEST_F(PlayerDataTest, FileLostWhileRunningIsRewrittenFromMemory) {
  PlayerData& profile = MakeProfile();
  PlayerData::highestLevelStory = 4;
  profile.SaveData();
  std::filesystem::remove(SavePath());
  // filesystem::remove accepts a missing file, so this works whether or not the single save made a
  // backup. With both gone, the reload has nothing but memory to take level 4 from.
  std::filesystem::remove(SaveFile::BackupPath(SavePath()));
  profile.LoadData();
  EXPECT_EQ(PlayerData::highestLevelStory, 4);
  EXPECT_EQ(SaveFile::Read(SavePath()).data.highestLevelStory, 4);
}

// Whatever happens to the settings store, the profile file is read: only the money falls back (to a
// new profile's at process start), and the next save keeps the level.
TEST_F(PlayerDataTest, DamagedOrMissingStoreCostsTheMoneyNeverTheProfile) {
  const std::filesystem::path db = dataDir_ / "settings.db";
  // The damage runs while the store is closed: content that is no database, a file cut to 100
  // bytes, no file, and a folder in its place. The folder gets a child, so a plain remove cannot
  // clear it.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"garbage", [&] { std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(3000, 'x'); }},
      {"truncated", [&] { std::filesystem::resize_file(db, 100); }},
      {"deleted", [&] { std::filesystem::remove(db); }},
      {"a folder", [&] { std::filesystem::remove(db); std::filesystem::create_directories(db / "x"); }},
  };
  for (const auto& [name, damage] : cases) {
    // Starting from an empty folder keeps a case from passing on the save or the damaged store of
    // the case before it.
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    PlayerData::ResetProcessState();
    ReopenStore();
    PlayerData& first = MakeProfile();
    // Level 2 and 2800 both differ from a new profile's 1 and 1500, so the checks can tell a value
    // that was read from one that fell back.
    PlayerData::highestLevelStory = 2;
    PlayerData::SetGold(2800);
    first.SaveData();
    PlayerData::ResetProcessState();
    SettingsStore::Instance().Close();
    damage();
    SettingsStore::Instance().Open(dataDir_);
    PlayerData& again = MakeProfile();
    EXPECT_EQ(PlayerData::highestLevelStory, 2) << name;
    EXPECT_EQ(PlayerData::Gold(), PlayerData::kStartGold) << name;
    // Saving after the fallback shows that the lost money does not pull the stored level back to
    // 1.
    again.SaveData();
    EXPECT_EQ(SaveFile::Read(SavePath()).data.highestLevelStory, 2) << name;
  }
}

// The money's key marks a profile as existing, so a new player's first save writes the profile
// first: a child killed at random moments of that save never leaves the key without the file.
TEST_F(PlayerDataTest, FirstSaveKilledAnywhereNeverLeavesMoneyWithoutProfile) {
  // The fixed seed repeats the same delays on every run, though the point of the save that a kill
  // hits still depends on scheduling.
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    PlayerData::ResetProcessState();
    SettingsStore::Instance().Close();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    SettingsStore::Instance().Open(dataDir_);
    PlayerData& profile = MakeProfile();
    // Any level other than the new profile's 1 would do: a file holding default values must not
    // pass the check below.
    PlayerData::highestLevelStory = 2;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which skips the static destructors and the fixture teardown
    // that it inherited from the parent and that would touch the shared folder.
    if (child == 0) {
      profile.SaveData();
      ::_exit(0);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The parent opened its store before the fork, so it is reopened to see what the child left on
    // disk.
    ReopenStore();
    // A round without the key passes with or without a file, because the player then still counts
    // as new. With the key, the file must be there and hold level 2.
    if (SettingsStore::Instance().HasKey("GoldCurrent")) {
      ASSERT_EQ(SaveFile::Read(SavePath()).data.highestLevelStory, 2) << "round " << round;
    }
  }
}

// Falling back costs one save of progress: level 3 goes with the damaged file and the load returns
// level 2.
TEST_F(PlayerDataTest, DamagedSaveIsRestoredFromTheBackupWithALogLine) {
  PlayerData& profile = MakeProfile();
  PlayerData::highestLevelStory = 2;
  profile.SaveData();
  PlayerData::highestLevelStory = 3;
  profile.SaveData();  // the level-2 save becomes the backup
  EXPECT_EQ(SaveFile::Read(SaveFile::BackupPath(SavePath())).data.highestLevelStory, 2);
  { std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << "half a save"; }
  std::vector<std::string> lines;
  // Set only now, so the line count leaves out whatever the earlier saves logged.
  Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
  PlayerData::ResetProcessState();
  ReopenStore();
  MakeProfile();
  // The sink is taken off before the ASSERT below, which leaves the test on failure and would
  // leave the sink holding a reference to a destroyed vector.
  Log::SetSink(nullptr);
  EXPECT_EQ(PlayerData::highestLevelStory, 2);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("restored from"), std::string::npos) << lines[0];
  EXPECT_EQ(SaveFile::Read(SavePath()).data.highestLevelStory, 2);  // a good file again
}

// Something that is not a regular file at the save path (a FIFO blocks a plain open forever) is
// refused and moved aside, and the game goes on with a new file.
TEST_F(PlayerDataTest, FifoInPlaceOfTheSaveIsRefusedWithoutBlocking) {
  SettingsStore::Instance().SetInt("GoldCurrent", 900);
  // Nothing opens the writing end, so a blocking open would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
  MakeProfile();
  EXPECT_EQ(PlayerData::Gold(), 900);
  EXPECT_EQ(PlayerData::highestLevelStory, 1);
  EXPECT_EQ(SaveFile::Read(SavePath()).status, SaveLoadResult::Status::Ok);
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
  // This index and the current flag set on playerCars[2] below name different trucks. After the
  // reload currentCar is 0, yet GetCurrentCar still finds the Ural, so the lookup goes by the
  // flag.
  PlayerData::currentCar = 3;
  profile.playerCars[2].bought = true;
  profile.playerCars[2].current = true;
  profile.playerCars[2].SetEngineUpgrade(GameRegime::Career, 4);
  profile.SaveData();
  // A copy by value, since it is compared with another object's list after the imitated restart.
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

// LoadData leaves the chosen mode alone. HighestLevel follows that mode: 7 from highestLevelCareer
// in Career, then 1 from highestLevelStory after the switch to Story.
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
  // The handlers are added after MakeProfile, so events raised while loading would not be counted.
  PlayerData::GoldChanged.Add([&] { ++gold; });
  PlayerData::TutorialComplitedEvent.Add([&] { ++tutorial; });
  PlayerData::SetGold(1500);  // same value as before: still raised
  PlayerData::SetGold(1500);
  PlayerData::instance->TutorialCompleted();
  // tutorialCompleted is already 1 by now, so this call raises nothing and the count stays at 1.
  PlayerData::instance->TutorialCompleted();
  EXPECT_EQ(gold, 2);
  EXPECT_EQ(tutorial, 1);
  EXPECT_EQ(PlayerData::tutorialCompleted, 1);
}

TEST_F(PlayerDataTest, UnreadableFileIsMovedAsideAndReplacedKeepingMoney) {
  SettingsStore::Instance().SetInt("GoldCurrent", 900);
  // The folder is new and holds no backup, so there is nothing to restore and the load has to use
  // new profile values.
  std::ofstream(SavePath(), std::ios::binary) << "not a save file at all";
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
  PlayerData& profile = MakeProfile();
  EXPECT_EQ(PlayerData::Gold(), 900);
  EXPECT_EQ(PlayerData::highestLevelStory, 1);
  EXPECT_EQ(profile.playerCars, DefaultPlayerCars());
  // One log line covers the whole recovery and names the file that the bad content was moved to.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(".corrupt"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".corrupt"));
  EXPECT_EQ(SaveFile::Read(SavePath()).status, SaveLoadResult::Status::Ok);
}

// ClearData empties what is stored and leaves 5000 and level 6 in memory; the next load goes back
// to 1500 and level 1. A lost file alone behaves differently: the money's key survives, and the
// reload keeps the level from memory.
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
  // One frame gives a deferred removal time to take effect. The whole object has to go, not just
  // its component.
  Frames(1);
  EXPECT_EQ(PlayerData::instance.get(), &first);
  EXPECT_EQ(engine().Find("Profile2"), nullptr);
}

// Levels are keys from 1 to 11 while expected is indexed from 0, hence level - 1. Level 11 repeats
// the 30000 of level 10.
TEST(PlayerDataTables, UpgradePricesHaveElevenLevels) {
  const int32_t expected[] = {1000, 2000, 3000, 4000, 5000, 10000, 15000, 20000, 25000, 30000, 30000};
  for (const auto* table : {&PlayerData::EngineUpgrade, &PlayerData::BreaksUpgrade, &PlayerData::SteerUpgrade}) {
    ASSERT_EQ(table->size(), 11u);
    for (int level = 1; level <= 11; ++level) EXPECT_EQ(table->at(level), expected[level - 1]);
  }
}

}  // namespace
}  // namespace taiga::test
