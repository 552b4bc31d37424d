#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/Json.h"
#include "platform/engine/Api.h"
#include "platform/engine/RunReport.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/autopilot/Autopilot.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/LevelReport.h"
#include "progression/level/MissionTimer.h"
#include "progression/level/TaskController.h"
#include "progression/profile/PlayerData.h"
#include "progression/LevelSession.h"

namespace taiga::test {
namespace {

struct Level {
  GameRegime mode;
  int number;
};

std::string Name(const ::testing::TestParamInfo<Level>& info) {
  return std::string(info.param.mode == GameRegime::Story ? "Story" : "Career") + std::to_string(info.param.number);
}

// Every level of both modes, played headless by the autopilot from a new profile (Story: the level's
// truck; Career: the profile's UAZ, or the work truck the job lends), started as the menu does: it must
// end in a win within its timer, with the reward paid. Work the autopilot cannot do (coupling a tow) is
// done by the recorded script of the mission's kind, tests/fixtures/playthrough/<kind>.txt, while the
// autopilot drives.
class Playthrough : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    session_ = std::make_unique<LevelSession>("taiga-playthrough", EngineConfig{.autopilot = true});
    engine_ = &session_->engine();
    Autopilot::Install(*engine_);
  }
  void TearDown() override { session_.reset(); }

  std::unique_ptr<LevelSession> session_;
  Engine* engine_ = nullptr;
};

TEST_P(Playthrough, AutopilotWinsTheLevelWithinItsTimeAndIsPaid) {
  const Level level = GetParam();
  ASSERT_TRUE(StartLevelFromCommandLine(level.mode, level.number));
  ASSERT_TRUE(GameManager::instance);
  const Task& task = GameManager::instance->taskController->currentTask;
  const std::filesystem::path script = std::filesystem::path(TAIGA_FIXTURES_DIR) / "playthrough" / (task.Kind() + ".txt");
  if (std::filesystem::exists(script)) {
    InputScript work;
    std::string error;
    ASSERT_TRUE(work.LoadFile(script.string(), error)) << error;
    ASSERT_TRUE(engine_->System<InputSystem>().CheckScript(work, error)) << error;
    engine_->System<InputSystem>().PlayScript(work);
  }
  const int reward = task.reward;
  const int goldBefore = PlayerData::Gold();
  // A level without a timer gets ten minutes of game time; a timed one runs out on its own.
  const int frames = 60 * 600;
  for (int frame = 0; frame < frames && LevelReport::outcome() == "none"; ++frame) engine_->RunFrame(1.0f / 60.0f);
  const Json report = RunReport::CollectSections();
  EXPECT_EQ(report["outcome"], "win") << report.value("mission", Json()).dump() << " "
                                      << report.value("autopilot", Json()).dump();
  EXPECT_EQ(PlayerData::Gold(), goldBefore + reward);
}

std::vector<Level> AllLevels() {
  std::vector<Level> out;
  for (GameRegime mode : {GameRegime::Story, GameRegime::Career})
    for (int n = 0; n <= 30; ++n) out.push_back({mode, n});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Playthrough, ::testing::ValuesIn(AllLevels()), Name);

}  // namespace
}  // namespace taiga::test
