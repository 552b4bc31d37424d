/*
 * Checks the truck's AI driver at two levels. The table and arithmetic tests pass plain numbers to
 * AIDriverRules and need no scene. The AIDriverTest cases build a truck with a driver and a
 * waypoint container, call the driver's steps by hand and read back the fields those steps leave.
 * The current waypoint, the reverse gear and the brake zone carry over from one call to the next,
 * so the order of calls within a test matters.
 */
#include "vehicle/VdxCarControllerV2.h"
#include "world/AIDriverRules.h"
#include "world/TrafficFixture.h"
#include "world/VdxAIBrakeZone.h"
#include "world/VdxAICarController.h"
#include "world/VdxAIWaypointsContainer.h"

namespace taiga::test {
namespace {

// One input state and the pedals expected for it. In the brake zone rows the pedal is the gap to
// the zone's speed as a share of that speed: at 75 in a zone of 50 the brake is (75 - 50) / 50 =
// 0.5, at 25 the throttle is (50 - 25) / 50 = 0.5. A zone speed of 0 leaves no such share, and its
// row expects full brake.
struct PedalCase {
  const char* name;
  AIDriverRules::State in;
  float steer, brake, motor;
};
// The values go into State by position, so this order must match its fields; two swapped flags or
// floats would still compile.
AIDriverRules::State S(float wp, float avoid, bool ignore, bool reverse, bool changing, bool zone, float zoneSpeed,
                       float speed) {
  return {wp, avoid, ignore, reverse, changing, zone, zoneSpeed, speed};
}
// Values worked by hand from the driver's rules.
const PedalCase kPedalCases[] = {
    {"BrakeZone50EnteredAt75", S(0, 0, false, false, false, true, 50, 75), 0, 0.5f, 0},
    {"BrakeZone50At25", S(0, 0, false, false, false, true, 50, 25), 0, 0, 0.5f},
    {"BrakeZoneWhileShifting", S(0, 0, false, false, true, true, 50, 25), 0, 0, 0},
    {"BrakeZoneOfZeroStops", S(0, 0, false, false, false, true, 0, 20), 0, 1, 0},
    {"FullSteerAt30BrakesAQuarter", S(1, 0, false, false, false, false, 0, 30), 1, 0.25f, 0.5f},
    {"BelowTenFullThrottle", S(0.3f, 0, false, false, false, false, 0, 5), 0.3f, 0, 1},
    {"ShiftingNoThrottle", S(0.3f, 0, false, false, true, false, 0, 40), 0.3f, 0.075f, 0},
    {"AvoidanceTakesThrottle", S(0.3f, 0.2f, false, false, false, false, 0, 20), 0.5f, 0, 0.6f},
    {"StrongAvoidanceReplacesTheWaypoint", S(0.8f, -0.75f, true, false, false, false, 0, 20), -0.75f, 0, 0.125f},
    {"ReverseMirrorsBoth", S(0.4f, 0.2f, false, true, false, false, 0, 5), -0.6f, 0, 1},
};

// The expected steer is the sum of waypoint and avoidance, 0.3 + 0.2 = 0.5. It is negated in
// reverse, -(0.4 + 0.2) = -0.6, and is avoidance alone when the ignore flag is set.
TEST(AIDriverRules, PedalsFromTheState) {
  for (const PedalCase& c : kPedalCases) {
    SCOPED_TRACE(c.name);
    const AIDriverRules::Pedals p = AIDriverRules::Decide(c.in);
    EXPECT_NEAR(p.steer, c.steer, 1e-5f);
    EXPECT_NEAR(p.brake, c.brake, 1e-5f);
    EXPECT_NEAR(p.motor, c.motor, 1e-5f);
  }
}

TEST(AIDriverRules, RayContributionsAndSpeedLimit) {
  // The size is the unused part of the ray times its weight: (1 - 5 / 20) * 1 = 0.75. A ray on the
  // right gives a negative value, so it steers left.
  EXPECT_FLOAT_EQ(AIDriverRules::RayContribution(true, 5, 20, 1, true), -0.75f);    // tight right at 5 m
  EXPECT_FLOAT_EQ(AIDriverRules::RayContribution(true, 10, 20, 0.5f, false), 0.25f);  // wide left at 10 m
  EXPECT_FLOAT_EQ(AIDriverRules::RayContribution(false, 5, 20, 1, true), 0);
  EXPECT_FLOAT_EQ(AIDriverRules::LimitedThrottle(1, 80, true, 100), 1);    // up to 90 %
  // The last tenth below the limit fades the throttle out: (100 - 95) / 10 = 0.5.
  EXPECT_FLOAT_EQ(AIDriverRules::LimitedThrottle(1, 95, true, 100), 0.5f);
  EXPECT_FLOAT_EQ(AIDriverRules::LimitedThrottle(1, 120, true, 100), 0);
  EXPECT_FLOAT_EQ(AIDriverRules::LimitedThrottle(0.7f, 120, false, 100), 0.7f);
}

// A driver on a bare truck controller (no wheels, never stepped): its steps called by hand.
class AIDriverTest : public TrafficFixture {
 protected:
  // The waypoints are added in the order given, which is the order the driver visits them. With no
  // argument the container stays empty, which is enough for the tests that never call Navigation.
  void Make(std::vector<Vector3> waypoints = {}) {
    Build([&] {
      Ground();
      SceneObject* truck = engine().CreateObject("Truck");
      truck->transform().SetPosition({0, 0.5f, 0});
      car_ = truck->AddComponent<VdxCarControllerV2>();
      ai_ = truck->AddComponent<VdxAICarController>();
      container_ = engine().CreateObject("Loop")->AddComponent<VdxAIWaypointsContainer>();
      for (size_t i = 0; i < waypoints.size(); ++i) {
        SceneObject* w = engine().CreateObject(std::to_string(i));
        w->transform().SetPosition(waypoints[i]);
        container_->waypoints.push_back(&w->transform());
      }
    });
    ai_->carController = car_;
    ai_->waypointsContainer = container_;
  }
  VdxCarControllerV2* car_ = nullptr;
  VdxAICarController* ai_ = nullptr;
  VdxAIWaypointsContainer* container_ = nullptr;
};

TEST_F(AIDriverTest, CreatedOnATruckItTakesTheWheel) {
  Make();
  EXPECT_TRUE(car_->AIController);
  EXPECT_FALSE(car_->canEngineStall);
  EXPECT_TRUE(car_->autoReverse);
}

// Each stop is measured against the waypoint current at that moment. From z 50 the first is 50 m
// off and stays current; from z 61 it is 39 m off and counts as passed. The next two stops are
// also 39 m short of their waypoints, and the third pass wraps the index to 0 and adds the lap.
TEST_F(AIDriverTest, WaypointsPassWithinTheRadiusAndTheLastWrapsToALap) {
  Make({{0, 0, 100}, {100, 0, 100}, {100, 0, 0}});
  Transform& truck = car_->transform();
  const Vector3 stops[] = {{0, 0.5f, 50}, {0, 0.5f, 61}, {61, 0.5f, 100}, {100, 0.5f, 39}};
  const int expectedWaypoint[] = {0, 1, 2, 0};
  for (int i = 0; i < 4; ++i) {
    truck.SetPosition(stops[i]);
    ai_->Navigation();
    EXPECT_EQ(ai_->currentWaypoint, expectedWaypoint[i]) << "stop " << i;
  }
  EXPECT_EQ(ai_->lap, 1);
  EXPECT_EQ(ai_->totalWaypointPassed, 3);
}

TEST_F(AIDriverTest, BrakeZoneCapsTheSpeedUntilTheTruckLeaves) {
  // The only waypoint lies straight ahead, so steering adds nothing to the brake that is checked
  // below.
  Make({{0, 0, 500}});
  SceneObject* zoneObject = nullptr;
  Build([&] {
    zoneObject = Block("Zone", {0, 0, 0}, {20, 4, 20}, "Untagged", true);
    zoneObject->AddComponent<VdxAIBrakeZone>()->targetSpeed = 50;
  });
  Collider* zone = zoneObject->GetComponent<Collider>();
  ai_->OnTriggerEnter(*zone);
  // The truck is never stepped, so its speed is written directly.
  car_->speed = 75;
  ai_->Navigation();
  EXPECT_FLOAT_EQ(ai_->brakeInput, 0.5f);
  EXPECT_FLOAT_EQ(ai_->motorInput, 0);
  ai_->OnTriggerLeave(*zone);
  EXPECT_FALSE(ai_->inBrakeZone);
  EXPECT_EQ(ai_->maximumSpeedInBrakeZone, 0);
}

TEST_F(AIDriverTest, StuckFourSecondsBacksOutForTwoThenDrivesOn) {
  Make();
  const float dt = Time::fixedDeltaTime();
  int steps = 0;
  // The bound of 1000 steps ends the loop if the gear never changes; both loops share it.
  while (!car_->reverseGear && steps < 1000) {
    ai_->Resetting();
    ++steps;
  }
  EXPECT_NEAR(steps * dt, VdxAICarController::kReverseAfter, dt * 1.5f);
  while (car_->reverseGear && steps < 1000) {
    ai_->Resetting();
    ++steps;
  }
  // The count is not reset between the loops, so this time runs from the first stuck step, not
  // from the change into reverse.
  EXPECT_NEAR(steps * dt, VdxAICarController::kForwardAgainAfter, dt * 1.5f);
  EXPECT_EQ(ai_->resetTime, 0);
}

TEST_F(AIDriverTest, ObstacleRaysSteerAwayAndAWallSquareAheadCancels) {
  Make();
  // The wall is centred on the truck and 60 m wide, so left and right rays meet it at equal
  // distances and their contributions sum to zero.
  Build([&] { Block("Wall", {0, 1, 12}, {60, 4, 1}); });
  Frames(1);
  ai_->FixedRaycasts();
  EXPECT_TRUE(ai_->raycasting);
  EXPECT_NEAR(ai_->newInputSteer, 0, 1e-4f);
  EXPECT_FALSE(ai_->ignoreWaypointNow);
  // The wall has to go first, or the rays that miss the post would still meet it and add their own
  // steering.
  engine().Destroy(engine().Find("Wall"));
  // A post on the right of the nose about 5 m out meets the tight right ray only.
  Build([&] { Block("Post", {0.9f, 1, 5}, {0.6f, 4, 0.6f}); });
  Frames(2);
  ai_->FixedRaycasts();
  EXPECT_NEAR(ai_->newInputSteer, -0.76f, 0.02f);
  EXPECT_TRUE(ai_->ignoreWaypointNow);
}

}  // namespace
}  // namespace taiga::test
