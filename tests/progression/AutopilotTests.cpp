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
#include "progression/autopilot/AutopilotLanes.h"
#include "progression/autopilot/AutopilotPlanner.h"
#include "progression/autopilot/AutopilotRoute.h"
#include "progression/level/GameManager.h"
#include "progression/level/GameOver.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/LevelReport.h"
#include "progression/profile/PlayerData.h"
#include "progression/LevelSession.h"
#include "vehicle/VdxCarControllerV2.h"
#include "platform/physics/RigidBody.h"
#include "core/Tags.h"
#include "world/map/TerrainRecipe.h"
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

// What the truck does about a vehicle standing in its way: it never backs away from a car coming the
// other way (that car goes round it), backs off straight from a car standing for the truck, waits in a
// queue, and passes what has stood long enough only when the other lane is clear.
struct YieldCase {
  const char* name;
  Autopilot::Blocker blocker;
  Autopilot::Yield expected;
};
TEST(AutopilotYield, WaitsBacksOffOrPassesByWhatStandsInTheWay) {
  using Y = Autopilot::Yield;
  const float longEnough = Autopilot::kPassAfter;
  const YieldCase cases[] = {
      {"CarComingTheOtherWay", {.trafficCar = true, .headOn = true, .waitsForTruck = true, .standing = 60, .otherLaneClear = true}, Y::Wait},
      {"CarAheadStandsForTheTruck", {.trafficCar = true, .waitsForTruck = true}, Y::BackOff},
      {"CarQueuedAtALight", {.trafficCar = true, .queued = true, .standing = 60, .otherLaneClear = true}, Y::Wait},
      {"CarStandingForNothing", {.trafficCar = true, .standing = longEnough, .otherLaneClear = true}, Y::Pass},
      {"TruckJustStopped", {.standing = longEnough - 0.5f, .otherLaneClear = true}, Y::Wait},
      {"TruckStandingOtherLaneClear", {.standing = longEnough, .otherLaneClear = true}, Y::Pass},
      {"TruckStandingOtherLaneBusy", {.standing = 60, .otherLaneClear = false}, Y::Wait},
  };
  for (const YieldCase& c : cases) EXPECT_EQ(Autopilot::YieldTo(c.blocker), c.expected) << c.name;
}

// An 8 m road east along z = 0 and a 5 m track north along x = 100: the lane middles lie 2 m either side
// of the road's centre line, by the way of travel; the track, points off the road and travel across it
// have no lane.
TEST(AutopilotLanes, LaneMiddlesAQuarterOfTheWidthToTheSideOfTravel) {
  const AutopilotLanes lanes({{8, {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}}}, {5, {{100, 0, 0}, {100, 0, 200}}}});
  struct Case {
    const char* name;
    Vector3 at, travel;
    float side;
    bool found;
    Vector3 lane;
  };
  const Case cases[] = {
      {"EastRightLane", {10, 3, 1}, {1, 0, 0}, 1, true, {10, 3, -2}},
      {"EastLeftLane", {10, 3, -3}, {1, 0, 0.2f}, -1, true, {10, 3, 2}},
      {"WestRightLane", {-50, 0, 0.5f}, {-1, 0, 0}, 1, true, {-50, 0, 2}},
      {"OnTheShoulder", {10, 0, 5}, {1, 0, 0}, 1, true, {10, 0, -2}},
      {"OffTheRoad", {10, 0, 6}, {1, 0, 0}, 1, false, {}},
      {"AcrossTheRoad", {10, 0, 0}, {0, 0, 1}, 1, false, {}},
      {"NarrowTrack", {100, 0, 100}, {0, 0, 1}, 1, false, {}},
  };
  for (const Case& c : cases) {
    Vector3 lane;
    EXPECT_EQ(lanes.Lane(c.at, c.travel, c.side, lane), c.found) << c.name;
    if (c.found) {
      EXPECT_LT(Vector3::Distance(lane, c.lane), 1e-3f) << c.name << ": " << lane.x << ", " << lane.z;
    }
  }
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

// On a delivery the autopilot keeps to its delivery speed, and every log or barrel stays on the bed
// (measured in the truck's own frame: no lower than it was loaded, and within a little over a metre of
// where it was; barrels slide that far on the Zil's bed as it brakes), for the first 45 s of the drive.
struct DeliveryCase {
  const char* name;
  int storyLevel;
};
TEST_F(AutopilotScenario, KeepsToTheDeliverySpeedAndTheCargoStaysOn) {
  for (const DeliveryCase& c : {DeliveryCase{"LogsOnTheUral", 4}, DeliveryCase{"BarrelsOnTheZil", 3}}) {
    SCOPED_TRACE(c.name);
    LevelReport::Reset();
    Time::SetTimeScale(1);
    ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, c.storyLevel));
    engine_->RunFrame(1.0f / 60.0f);
    VdxCarControllerV2* car = Autopilot::PlayerTruck(*engine_);
    ASSERT_TRUE(car && car->GetComponent<Autopilot>());
    const Transform& truck = car->transform();
    std::vector<std::pair<SceneObject*, Vector3>> cargo;  // each piece and where it lies on the bed
    for (SceneObject* piece : engine_->FindAllWithTag(Tags::kCargo))  // the truck's load, not logs lying about
      if (piece->transform().IsChildOf(truck)) cargo.push_back({piece, truck.InverseTransformPoint(piece->transform().position())});
    ASSERT_GE(cargo.size(), 2u);
    float fastest = 0, moved = 0;
    for (int frame = 0; frame < 60 * 45; ++frame) {
      engine_->RunFrame(1.0f / 60.0f);
      fastest = std::max(fastest, car->speed);
    }
    for (const auto& [piece, onBed] : cargo) {
      const Vector3 now = truck.InverseTransformPoint(piece->transform().position());
      moved = std::max(moved, Vector3(now.x - onBed.x, 0, now.z - onBed.z).magnitude());
      EXPECT_GT(now.y, onBed.y - 0.3f) << piece->name << " fell off the bed";
    }
    const float limit = car->GetComponent<Autopilot>()->deliverySpeed;
    EXPECT_GT(fastest, limit * 0.8f) << "km/h: it got going";
    EXPECT_LT(fastest, limit + 2) << "km/h";
    EXPECT_LT(moved, 1.5f) << "m a piece of cargo slid on the bed";
    EXPECT_EQ(LevelReport::outcome(), "none");
  }
}

// A broken-down truck stands in the right lane of the highway, 90 m along Story level 1's way east: the
// autopilot waits behind it, goes round it in the other lane once that is clear of traffic, and wins
// without backing out.
TEST_F(AutopilotScenario, PassesABrokenDownTruckInTheOtherLane) {
  ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 1));
  VdxCarControllerV2* car = Autopilot::PlayerTruck(*engine_);
  ASSERT_TRUE(car);
  Autopilot* pilot = car->GetComponent<Autopilot>();
  ASSERT_TRUE(pilot);
  for (int frame = 0; frame < 60 && pilot->route().empty(); ++frame) engine_->RunFrame(1.0f / 60.0f);
  const TerrainRecipe* map = TerrainRecipe::Find();
  ASSERT_TRUE(map && !pilot->route().empty());
  const Vector3 a = pilot->route().PointAhead(88), b = pilot->route().PointAhead(92);
  const Vector3 along = Vector3(b.x - a.x, 0, b.z - a.z).normalized();
  Vector3 place;
  ASSERT_TRUE(AutopilotLanes::Of(*map).Lane(Vector3::Lerp(a, b, 0.5f), along, 1, place)) << "on the highway";
  engine_->BeginBatch();
  SceneObject* wreck = engine_->CreateObject("BrokenDownTruck");
  wreck->tag = Tags::kCarToEvacuate;  // traffic stops for it too
  wreck->transform().SetPositionAndRotation({place.x, map->HeightAt(place.x, place.z) + 1.3f, place.z},
                                            Quaternion::LookRotation(along));
  wreck->AddComponent<RigidBody>()->mass = 5000;
  wreck->AddComponent<BoxCollider>()->size = {2.4f, 2.4f, 7};
  engine_->EndBatch();
  for (int frame = 0; frame < 60 * 240 && LevelReport::outcome() == "none"; ++frame) engine_->RunFrame(1.0f / 60.0f);
  engine_->RunFrame(1.0f / 60.0f);
  const Json report = RunReport::CollectSections()["autopilot"];
  EXPECT_EQ(LevelReport::outcome(), "win") << report.dump();
  EXPECT_GE(report["passes"].get<int>(), 1);
  EXPECT_EQ(report["stuckEvents"].get<int>(), 0);
  const Vector3 now = wreck->transform().position();
  EXPECT_LT(Vector3(now.x - place.x, 0, now.z - place.z).magnitude(), 0.5f) << "went round it, not through it";
}

}  // namespace
}  // namespace taiga::test
