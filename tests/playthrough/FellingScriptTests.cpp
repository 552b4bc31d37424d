#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "equipment/CraneOperator.h"
#include "progression/LevelSession.h"
#include "progression/autopilot/Autopilot.h"
#include "platform/audio/AudioSource.h"
#include "progression/level/AudioManager.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/TaskController.h"

namespace taiga::test {
namespace {

// The harvester operator plays the Story felling level (three spruces against the clock) from a new
// profile, started as the play-through starts it (the autopilot on the truck), and wins it: each spruce in
// reach is cut, swung level and laid along the bed, while the truck stands still and level. With TAIGA_RECORD_FELLING=FILE what it did is written
// there as an input script: tests/fixtures/playthrough/felling.txt, which the play-through plays on the
// felling levels, is made so.
TEST(FellingScript, OperatorWinsTheStoryFellingLevel) {
  LevelSession session("taiga-felling-script", EngineConfig{.autopilot = true});
  Engine& engine = session.engine();
  Autopilot::Install(engine);
  engine.System<InputSystem>().StartRecording();
  ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 29));
  const Task& task = GameManager::instance->taskController->currentTask;
  ASSERT_EQ(task.Kind(), "felling");
  auto* truck = GameManager::instance->playerTransform->object().GetComponent<VdxCarControllerV2>();
  ASSERT_NE(truck, nullptr);
  CraneOperator op(engine, *truck);
  ASSERT_TRUE(op.Ready());
  op.sawPath = "FellingSite/FellingUI/CranePanel/SawButton";
  op.Wait(0.5f);  // the level's first frames: the felling interface is switched on
  op.Tap("FellingSite/FellingUI/CraneButton");
  op.Wait(1);
  const std::vector<Transform*> trunks = op.StandingTrunks();
  ASSERT_GE(trunks.size(), size_t(task.quantityActionRequired));
  const Vector3 parked = truck->transform().position();
  const float across[] = {0, 0.6f, -0.6f};
  for (int i = 0; i < task.quantityActionRequired && LevelReport::outcome() == "none"; ++i) {
    SCOPED_TRACE(i);
    op.FellOntoBed(*trunks[i], across[i % 3], 0);
    ASSERT_FALSE(HasFatalFailure());
  }
  for (int i = 0; i < 300 && LevelReport::outcome() == "none"; ++i) op.Wait(1.0f / 60);
  EXPECT_EQ(LevelReport::outcome(), "win");
  // Parked on the clearing's slight slope the truck creeps about 3 mm/s, crane or no crane (15 cm in the
  // 50 s of the job): the work itself must not shove it.
  EXPECT_LT(Vector3::Distance(truck->transform().position(), parked), 0.25f) << "the truck stood on its parking brake";
  EXPECT_GT(Vector3::Dot(truck->transform().up(), Vector3::up()), 0.98f) << "and level";
  ASSERT_TRUE(AudioManager::instance && AudioManager::instance->sawSource);
  EXPECT_FALSE(AudioManager::instance->sawSource->isPlaying()) << "the saw sounds for a cut, not for ever after";
  if (const char* path = std::getenv("TAIGA_RECORD_FELLING")) {
    std::ofstream(path) << op.Script(
        "# Felling jobs (Story 29, Career 11): the lent harvester stands in the western felling clearing with\n"
        "# three spruces in its crane's reach. CRANE shows the crane panel (the truck stands on its parking\n"
        "# brake); for each spruce the head opens, closes round the trunk, SAW cuts it, the head tilts it level,\n"
        "# and the crane lays it along the bed. The job is won when the trunks lie still there.\n"
        "# Recorded by FellingScript.OperatorWinsTheStoryFellingLevel (TAIGA_RECORD_FELLING=FILE).\n");
  }
}

}  // namespace
}  // namespace taiga::test
