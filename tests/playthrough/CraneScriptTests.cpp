#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "equipment/CraneOperator.h"
#include "progression/LevelSession.h"
#include "progression/autopilot/Autopilot.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/TaskController.h"

namespace taiga::test {
namespace {

// The crane operator plays the Story crane level (three logs from the ground onto the bed) from a new
// profile, started as the play-through starts it (the autopilot on the truck), and wins it: each log is
// gripped across, lifted over the stakes and set down along the bed beside the last, while the truck
// stands still and level. With TAIGA_RECORD_CRANE=FILE what it did is written there as an input script:
// tests/fixtures/playthrough/crane.txt, which the play-through plays on the crane levels, is made so.
// The clearing falls gently to the truck's right and a log lying awake there rolls slowly down it, so
// the logs are found where they lie each round; one that has come close to the crane's pillar is lifted a
// little out from it, where the main boom reaches over it.
TEST(CraneScript, OperatorWinsTheStoryCraneLevel) {
  LevelSession session("taiga-crane-script", EngineConfig{.autopilot = true});
  Engine& engine = session.engine();
  Autopilot::Install(engine);
  engine.System<InputSystem>().StartRecording();
  ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 22));
  const Task& task = GameManager::instance->taskController->currentTask;
  ASSERT_EQ(task.Kind(), "crane");
  auto* truck = GameManager::instance->playerTransform->object().GetComponent<VdxCarControllerV2>();
  ASSERT_NE(truck, nullptr);
  CraneOperator op(engine, *truck);
  ASSERT_TRUE(op.GrappleReady());
  op.Wait(0.5f);  // the level's first frames: the crane interface is switched on
  op.Tap("CraneSite/CraneUI/CraneButton");
  op.Wait(1);
  const std::vector<Transform*> logs = engine.Find("CraneSite/Site/CraneLogs")->transform().children();
  ASSERT_GE(logs.size(), size_t(task.quantityActionRequired));
  const Transform& body = truck->transform();
  auto onBed = [&](const Transform* t) { return t->parent() && t->parent()->object().name == "LoadBed"; };
  const Vector3 parked = body.position();
  // Each round takes the log on the ground nearest the truck's middle line; the grapple may bring a
  // second one along in its jaws.
  for (int round = 0; round < task.quantityActionRequired && LevelReport::outcome() == "none"; ++round) {
    SCOPED_TRACE(round);
    Transform* log = nullptr;
    float firstX = 0;
    int loaded = 0;
    for (Transform* t : logs) {
      const float x = body.InverseTransformPoint(t->position()).x;
      if (onBed(t)) {
        firstX = x;
        ++loaded;
      } else if (!log || std::fabs(x) < std::fabs(body.InverseTransformPoint(log->position()).x)) {
        log = t;
      }
    }
    if (loaded >= task.quantityActionRequired || !log) break;
    // beside what lies there already: a log set down alone rolls to a stake
    op.LoadOntoBed(*log, loaded == 0 ? 0 : (firstX > 0 ? -0.6f : 0.6f));
    ASSERT_FALSE(HasFatalFailure());
  }
  for (int i = 0; i < 300 && LevelReport::outcome() == "none"; ++i) op.Wait(1.0f / 60);
  EXPECT_EQ(LevelReport::outcome(), "win");
  EXPECT_LT(Vector3::Distance(body.position(), parked), 0.15f) << "the truck stood on its parking brake";
  EXPECT_GT(Vector3::Dot(body.up(), Vector3::up()), 0.98f) << "and level";
  if (const char* path = std::getenv("TAIGA_RECORD_CRANE")) {
    std::ofstream(path) << op.Script(
        "# Crane jobs (Story 22, Career 10): the lent logging truck stands on the logging camp's clearing with\n"
        "# logs on the ground beside it. CRANE shows the crane panel (the truck stands on its parking brake);\n"
        "# for each log the grapple opens over it, closes across it, lifts it over the stakes and sets it down\n"
        "# along the bed. The job is won when the logs lie still there.\n"
        "# Recorded by CraneScript.OperatorWinsTheStoryCraneLevel (TAIGA_RECORD_CRANE=FILE).\n");
  }
}

}  // namespace
}  // namespace taiga::test
