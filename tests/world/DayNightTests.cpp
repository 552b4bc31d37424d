/*
 * Checks the day and night cycle: the world hour, sky, ambient light, fog, sun and rain. Build
 * makes a level whose task says whether it is night, adds the controller and runs one frame, which
 * leaves the cycle at about 40 s of its 120 s. Tests then either run Frames, 60 to the second, or
 * set currentCycleTime and call the update methods themselves. The results are read from
 * RenderSettings and the light, which the controller writes to.
 */
#include <gtest/gtest.h>

#include "platform/render/components/Light.h"
#include "platform/render/components/RenderSettings.h"
#include "progression/level/GameManager.h"
#include "progression/level/TaskController.h"
#include "support/EngineFixture.h"
#include "world/DayNightController.h"

namespace taiga {
namespace {

// Alpha is not compared. The tolerance covers a frame or so of drift: one frame moves a 30 s blend
// by 1 / (30 * 60), about 0.0006.
void ExpectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 2e-3f) << what;
  EXPECT_NEAR(actual.g, expected.g, 2e-3f) << what;
  EXPECT_NEAR(actual.b, expected.b, 2e-3f) << what;
}

/// The scene's mood, a level with its mission controller and the controller on a sun object (with or
/// without a light).
class DayNightTest : public test::EngineFixture {
 protected:
  // The instance is static and outlives the test, so it is cleared before the engine goes;
  // otherwise the next test could meet this one's level.
  void TearDown() override {
    GameManager::instance.Reset();
    EngineFixture::TearDown();
  }
  void Build(bool night, bool withLight = true) {
    GameManager::instance.Reset();
    mood = engine().CreateObject("Mood")->AddComponent<RenderSettings>();
    tasks = engine().CreateObject("Tasks")->AddComponent<TaskController>();
    // Set before the first frame, because sky, light and fog are already checked after that frame.
    tasks->currentTask.night = night;
    engine().CreateObject("Level")->AddComponent<GameManager>()->taskController = tasks;
    SceneObject* sunObject = engine().CreateObject("Sun");
    controller = sunObject->AddComponent<DayNightController>();
    if (withLight) {
      // The light is added after the controller, so it does not exist yet when the controller is
      // created. The frame at the end of Build runs with both in place.
      sun = sunObject->AddComponent<Light>();
      sun->lightType = LightType::Directional;
      sun->intensity = 1.2f;
    }
    Frames(1);
  }
  RenderSettings* mood = nullptr;
  TaskController* tasks = nullptr;
  DayNightController* controller = nullptr;
  Light* sun = nullptr;
};

// An hour lasts 5 s and the cycle starts at hour 4, with a started hour counting in full. At 40 s
// that is 8 + 4 = 12, at 40.1 s 9 + 4 = 13. Past 24 it wraps: 100.1 s gives 21 + 4 = 25, so hour
// 1.
TEST_F(DayNightTest, WorldHourChangesJustAfterEachFiveSeconds) {
  Build(false);
  struct Row {
    float cycleTime;
    int hour;
  } rows[] = {{40, 12}, {40.1f, 13}, {100, 24}, {100.1f, 1}, {119, 4}, {0, 4}, {0.1f, 5}};
  for (const Row& r : rows) {
    controller->currentCycleTime = r.cycleTime;
    controller->UpdateWorldTime();
    EXPECT_EQ(controller->worldTimeHour, r.hour) << r.cycleTime;
  }
}

TEST_F(DayNightTest, FirstFrameStartsAtHourTwelveWithTheDaySky) {
  Build(false);
  EXPECT_EQ(controller->worldTimeHour, 12);
  EXPECT_EQ(controller->currentPhase, DayPhase::Day);
  EXPECT_EQ(mood->skybox, "Sunny2 Skybox");
  ExpectColor(mood->ambientLight, controller->fullLight, "ambient");
  EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
}

TEST_F(DayNightTest, DayFogDriftsToDawnDuskThenRestsAtDayFogAfterTheWrap) {
  Build(false);
  const Color day = controller->dayFog, dusk = controller->dawnDuskFog;
  // The day phase starts at 30 s and blends over 30 s; at 40 s that is (40 - 30) / 30, a third.
  ExpectColor(mood->fogColor, Color::Lerp(day, dusk, 1.0f / 3), "at start, a third of the way");
  // Cycle time 60, where the blend is complete.
  Frames(20 * 60);
  ExpectColor(mood->fogColor, dusk, "20 s later");
  Frames(59 * 60);  // cycle time 119
  ExpectColor(mood->fogColor, dusk, "until the wrap");
  Frames(2 * 60);   // cycle time 1: before the day phase's start at 30 s
  ExpectColor(mood->fogColor, day, "after the wrap");
  Frames(28 * 60);  // cycle time 29
  ExpectColor(mood->fogColor, day, "30 s of day fog");
  Frames(16 * 60);  // cycle time 45: half-way again
  ExpectColor(mood->fogColor, Color::Lerp(day, dusk, 0.5f), "blending again");
}

TEST_F(DayNightTest, NightFogStaysUntilThreeQuartersThenBlendsToDawnDusk) {
  Build(true);
  ExpectColor(mood->fogColor, controller->nightFog, "at start");
  // Three quarters of the cycle is 90 s, so this stops one second short of the blend.
  Frames(49 * 60);  // cycle time 89
  ExpectColor(mood->fogColor, controller->nightFog, "before three quarters");
  // The last quarter runs from 90 to 120 s: (105 - 90) / 30 = 0.5.
  Frames(16 * 60);  // 105: half-way through the last quarter
  ExpectColor(mood->fogColor, Color::Lerp(controller->nightFog, controller->dawnDuskFog, 0.5f), "last quarter");
}

TEST_F(DayNightTest, NightMissionLightsOnlyLayerEighteenFromTheFirstFrame) {
  Build(true);
  // 262144 is 1 << 18, the bit of layer 18 alone.
  EXPECT_EQ(sun->cullingMask, 262144);
  EXPECT_EQ(mood->skybox, "StarryNight Skybox");
  ExpectColor(mood->ambientLight, controller->fullDark, "night ambient");
  EXPECT_FLOAT_EQ(sun->intensity, 1.2f) << "the sun's intensity is left alone";
}

TEST_F(DayNightTest, ControllerWithoutALightStillSetsSkyAmbientAndFog) {
  Build(true, false);
  EXPECT_FALSE(controller->lightComponent);
  EXPECT_EQ(mood->skybox, "StarryNight Skybox");
  ExpectColor(mood->ambientLight, controller->fullDark, "ambient");
  ExpectColor(mood->fogColor, controller->nightFog, "fog");
}

TEST_F(DayNightTest, SunTurnsOnceAboutTheVerticalPerCycle) {
  Build(false);
  const float start = controller->transform().eulerAngles().y;
  Frames(30 * 60);
  // 30 s is a quarter of the cycle, so a quarter turn. DeltaAngle keeps the difference right when
  // the heading passes 360.
  EXPECT_NEAR(Mathf::DeltaAngle(start, controller->transform().eulerAngles().y), 90, 0.5f);
}

TEST_F(DayNightTest, DuskDimsTheSunAndAmbientOverAQuarter) {
  Build(false);
  // No frame runs after this, so the time stays exactly half-way through dusk and the sun is at
  // 1.2 * 0.5 = 0.6.
  controller->currentCycleTime = controller->duskTime + controller->quarterDay / 2;
  controller->SetDusk();
  controller->UpdateDaylight();
  EXPECT_EQ(mood->skybox, "DawnDusk Skybox");
  EXPECT_NEAR(sun->intensity, 0.6f, 1e-4f);
  ExpectColor(mood->ambientLight, Color::Lerp(controller->fullLight, controller->fullDark, 0.5f), "half-way");
}

TEST_F(DayNightTest, TheMissionsRainFlagMakesItRainAndStopsWithIt) {
  Build(false);
  EXPECT_EQ(mood->rain, 0.0f);
  tasks->currentTask.rain = true;
  // One frame is enough each way, so the flag has to be read while the level runs and not just at
  // its start.
  Frames(1);
  EXPECT_EQ(mood->rain, 1.0f);
  tasks->currentTask.rain = false;
  Frames(1);
  EXPECT_EQ(mood->rain, 0.0f);
}

}  // namespace
}  // namespace taiga
