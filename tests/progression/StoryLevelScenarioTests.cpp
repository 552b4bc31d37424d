#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/Api.h"
#include "platform/engine/Json.h"
#include "platform/engine/RunReport.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/LevelReport.h"
#include "progression/profile/PlayerData.h"
#include "progression/LevelSession.h"
#include "progression/profile/SaveFile.h"
#include "support/ScratchFolder.h"

namespace taiga::test {
namespace {

// Levels of the real content, started as `--mode story --level N` does; level 0, the training run, is
// driven by an input script: full throttle from the start to the zone 60 m ahead on the highway.
class StoryLevelScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<LevelSession>("taiga-scenario");
    engine_ = &session_->engine();
    dataDir_ = session_->dataDir();
  }
  void TearDown() override { session_.reset(); }

  std::unique_ptr<LevelSession> session_;
  Engine* engine_ = nullptr;
  std::filesystem::path dataDir_;
};

TEST_F(StoryLevelScenario, DrivingIntoTheZoneWinsPaysAndUnlocks) {
  InputSystem& input = engine_->System<InputSystem>();
  std::string error;
  ASSERT_TRUE(input.LoadDefinitions(std::string(TAIGA_CONTENT_DIR) + "/input.json", error)) << error;
  InputScript script;
  ASSERT_TRUE(script.Parse("0.5 key W down\n", error)) << error;
  input.PlayScript(script);
  ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 0));
  ASSERT_TRUE(GameManager::instance);
  const int reward = 100;  // Story mission 0 of the game scene
  const Vector3 start = GameManager::instance->playerTransform->position();
  for (int frame = 0; frame < 60 * 40 && LevelReport::outcome() == "none"; ++frame) engine_->RunFrame(1.0f / 60.0f);
  // The truck drove there: the finish sphere (radius 4) sits on the zone 60 m ahead of the start.
  EXPECT_GT(Vector3::Distance(GameManager::instance->playerTransform->position(), start), 50.0f);
  for (int frame = 0; frame < 90; ++frame) engine_->RunFrame(1.0f / 60.0f);  // the win screen counts up

  const Json report = RunReport::CollectSections();
  EXPECT_EQ(report["outcome"], "win");
  EXPECT_EQ(report["gameOverCalls"], 0);
  EXPECT_EQ(report["profile"]["gold"], 1500 + reward);
  EXPECT_EQ(report["profile"]["highestLevelStory"], 1) << "level 0 is below the highest unlocked level";
  EXPECT_EQ(report["profile"]["GameRegime"], "Story");
  EXPECT_EQ(report["profile"]["playerCars"].size(), 5u);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Kept for the next start: the money in the settings store, the unlock in the save file.
  SettingsStore::Instance().Close();
  SettingsStore::Instance().Open(dataDir_);
  EXPECT_EQ(SettingsStore::Instance().GetInt("GoldCurrent"), 1500 + reward);
  EXPECT_EQ(SaveFile::Read(dataDir_ / "playerDatav0_1.dat").data.highestLevelStory, 1);
}

TEST_F(StoryLevelScenario, StandingStillOnTheTimedLevelLoses) {
  ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 2));  // 90 s limit, nobody drives
  for (int frame = 0; frame < 60 * 100 && LevelReport::outcome() == "none"; ++frame) engine_->RunFrame(1.0f / 60.0f);
  const Json report = RunReport::CollectSections();
  EXPECT_EQ(report["outcome"], "lose");
  EXPECT_EQ(report["gameOverCalls"], 1);
  EXPECT_EQ(report["profile"]["gold"], 1500);
  EXPECT_EQ(report["profile"]["highestLevelStory"], 1);
  EXPECT_GE(Time::time(), 90.0f);
  EXPECT_TRUE(Engine::Current().Find("LevelUI/LoseScreen"));
}

TEST_F(StoryLevelScenario, TruckInTheDeepRiverLoses) {
  ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 1));
  for (int frame = 0; frame < 30; ++frame) engine_->RunFrame(1.0f / 60.0f);
  SceneObject* river = Engine::Current().Find("DeepWater");
  ASSERT_TRUE(river);
  GameManager::instance->playerTransform->SetPosition(river->transform().position());
  for (int frame = 0; frame < 30; ++frame) engine_->RunFrame(1.0f / 60.0f);
  EXPECT_EQ(LevelReport::outcome(), "lose");
  EXPECT_GE(LevelReport::gameOverCalls(), 1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace taiga::test
