#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/engine/Json.h"
#include "platform/engine/RunReport.h"
#include "platform/engine/Api.h"
#include "platform/engine/RunReport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/autopilot/Autopilot.h"
#include "progression/autopilot/AutopilotPlanner.h"
#include "progression/autopilot/AutopilotRoute.h"
#include "progression/level/GameManager.h"
#include "progression/level/GameOver.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/LevelReport.h"
#include "progression/profile/PlayerData.h"
#include "progression/LevelSession.h"
#include "vehicle/VdxCarControllerV2.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

TEST(AutopilotRoute, TracksProgressAndLooksAheadAlongTheLegs) {
  AutopilotRoute route;
  route.Set({{0, 0, 0}, {0, 0, 40}, {30, 0, 40}});
  EXPECT_FLOAT_EQ(route.length(), 70);
  EXPECT_NEAR(route.Track({2, 0, 10}), 2, 1e-4f);  // 2 m beside the first leg
  EXPECT_NEAR(route.remaining(), 60, 1e-3f);
  const Vector3 ahead = route.PointAhead(35);  // 30 m to the corner, 5 on
  EXPECT_NEAR(ahead.x, 5, 1e-3f);
  EXPECT_NEAR(ahead.z, 40, 1e-3f);
  EXPECT_EQ(route.PointAhead(500), route.goal());
  route.Track({20, 0, 41});
  EXPECT_NEAR(route.remaining(), 10, 1e-3f) << "on the second leg now";
}

TEST(AutopilotRoute, SpeedLimitSlowsForACornerAheadOnly) {
  // A right angle 30 m ahead: the arc uses 12 m of each leg, radius 12 / tan(45) = 12 m; at 2 m/s^2
  // sideways that is sqrt(24) m/s, and 18 m of braking at 2.5 m/s^2 before it allows sqrt(24 + 90).
  AutopilotRoute route;
  route.Set({{0, 0, 0}, {0, 0, 30}, {40, 0, 30}});
  route.Track({0, 0, 0});
  EXPECT_NEAR(route.SpeedLimit(2, 2.5f, 60), std::sqrt(24.0f + 90.0f), 1e-3f);
  EXPECT_TRUE(std::isinf(route.SpeedLimit(2, 2.5f, 20))) << "beyond the range";
  AutopilotRoute straight;
  straight.Set({{0, 0, 0}, {0, 0, 30}, {0, 0, 90}});
  EXPECT_TRUE(std::isinf(straight.SpeedLimit(2, 2.5f, 100)));
}

class AutopilotPlannerTest : public EngineFixture {};

TEST_F(AutopilotPlannerTest, PlanGoesRoundAKillZone) {
  engine().BeginBatch();
  SceneObject* ground = engine().CreateObject("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
  SceneObject* swamp = engine().CreateObject("Swamp");
  auto* box = swamp->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = {30, 4, 12};
  swamp->AddComponent<GameOver>();
  engine().EndBatch();
  AutopilotPlanner planner(engine());
  ASSERT_TRUE(planner.hasMesh());
  const std::vector<Vector3> path = planner.Plan({0, 0, -50}, {0, 0, 50});
  ASSERT_GE(path.size(), 3u) << "not the straight line";
  for (size_t i = 1; i < path.size(); ++i)
    for (float t = 0; t <= 1; t += 0.02f) {
      const Vector3 p = Vector3::Lerp(path[i - 1], path[i], t);
      EXPECT_FALSE(std::abs(p.x) < 15 && std::abs(p.z) < 6) << "through the swamp at " << p.x << ", " << p.z;
    }
}

// Missions of the game scene played by the autopilot alone, as `--autopilot --mode M --level N`.
class AutopilotScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<LevelSession>("taiga-autopilot", EngineConfig{.autopilot = true});
    engine_ = &session_->engine();
    Autopilot::Install(*engine_);
  }
  void TearDown() override { session_.reset(); }

  std::unique_ptr<LevelSession> session_;
  Engine* engine_ = nullptr;
};

struct MissionCase {
  const char* name;
  GameRegime mode;
  int level;
};
const MissionCase kMissions[] = {
    {"StoryLevelOne", GameRegime::Story, 1},
    {"StoryRainOnTheFarmTrack", GameRegime::Story, 6},
    {"StoryMidnightSprint", GameRegime::Story, 25},
};

TEST_F(AutopilotScenario, WinsTheStoryRainAndNightMissions) {
  for (const MissionCase& m : kMissions) {
    SCOPED_TRACE(m.name);
    LevelReport::Reset();
    Time::SetTimeScale(1);
    ASSERT_TRUE(StartLevelFromCommandLine(m.mode, m.level));
    for (int frame = 0; frame < 60 * 150 && LevelReport::outcome() == "none"; ++frame) engine_->RunFrame(1.0f / 60.0f);
    engine_->RunFrame(1.0f / 60.0f);
    EXPECT_EQ(LevelReport::outcome(), "win");
    const Json report = RunReport::CollectSections()["autopilot"];
    EXPECT_EQ(report["engaged"], true);
    EXPECT_EQ(report["reached"], true);
    EXPECT_GT(report["pathLength"].get<float>(), 50);
    EXPECT_LE(report["stuckEvents"].get<int>(), 1);
  }
}

// The truck starts facing away from its way on, so the autopilot backs round first. A change to reverse
// asked for while another gear change is still under way is lost: the autopilot must ask again rather
// than stand with its foot on the pedal in a forward gear.
struct GearCase {
  const char* name;
  int changeUnderWay;  ///< gear the change already running goes to when the autopilot asks; -2: none
};
const GearCase kGearCases[] = {
    {"NoChangeUnderWay", -2},
    {"ChangeToNeutralFirstGearUnderWay", 0},
    {"UpshiftUnderWay", 1},
};

TEST_F(AutopilotScenario, BacksRoundEvenWhenTheChangeToReverseWasSwallowed) {
  for (const GearCase& c : kGearCases) {
    SCOPED_TRACE(c.name);
    LevelReport::Reset();
    Time::SetTimeScale(1);
    ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 1));
    VdxCarControllerV2* car = Autopilot::PlayerTruck(*engine_);
    ASSERT_TRUE(car);
    Transform& t = car->transform();
    t.SetPositionAndRotation(t.position(), t.rotation() * Quaternion::Euler(0, 180, 0));
    // Until the engine runs the autopilot only waits; the change goes in just before it first acts.
    for (int frame = 0; frame < 60 * 10 && !car->engineRunning; ++frame) engine_->RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(car->engineRunning);
    if (c.changeUnderWay != -2) car->StartRoutine("ChangingGear", c.changeUnderWay);
    const Vector3 start = t.position();
    const Vector3 facing = t.forward();
    bool reversed = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
      engine_->RunFrame(1.0f / 60.0f);
      reversed = reversed || car->reverseGear;
    }
    EXPECT_TRUE(reversed) << "never got into reverse";
    EXPECT_LT(Vector3::Dot(t.position() - start, facing), -0.5f) << "did not back";
  }
}

}  // namespace
}  // namespace taiga::test
