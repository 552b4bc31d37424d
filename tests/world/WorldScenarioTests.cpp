/*
 * Loads complete scenes into a headless engine and steps them for minutes of game time at a fixed
 * 1/60 s per frame. Each test calls Load first, gathers the worst values while the scene runs, and
 * judges them at the end, so a brief lapse midway still counts. TearDown destroys the engine after
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/engine/Api.h"
#include "vehicle/VdxCarControllerV2.h"
#include "world/CarAI.h"
#include "world/TrafficManager.h"
#include "world/VdxAICarController.h"
#include "world/Waypoint.h"

namespace taiga::test {
namespace {

class WorldScenario : public ::testing::Test {
 protected:
  void Load(const std::string& scene) {
    Log::SetQuiet(true);
    // The time scale is static and outlives an engine, so a value left by an earlier test would
    // change the pace of this one.
    Time::SetTimeScale(1);
    engine_ = std::make_unique<Engine>(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
    ASSERT_TRUE(engine_->LoadSceneNow(scene));
  }
  void TearDown() override {
    // The engine goes first, so that whatever it logs while closing down is still silenced.
    engine_.reset();
    Log::SetQuiet(false);
  }
  std::unique_ptr<Engine> engine_;
};

// Measures on the ground plane only, so height on a hill adds nothing. The clamp keeps the nearest
// point between the ends: with a = (0,0,0), b = (10,0,0) and p = (13,2,4), t is 1.3 cut to 1, and
// the result is 5. A leg of zero length gives the distance to a.
float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab{b.x - a.x, 0, b.z - a.z}, ap{p.x - a.x, 0, p.z - a.z};
  const float len2 = ab.sqrMagnitude();
  const float t = len2 > 0 ? Mathf::Clamp01(Vector3::Dot(ap, ab) / len2) : 0.0f;
  return (ap - ab * t).magnitude();
}

// Twenty pool cars in the town for ten minutes of game time: every car stays on the road graph and on
// the ground, none stands still for good, and the manager's count is the number of active pool cars.
TEST_F(WorldScenario, TownTrafficRunsTenMinutesWithoutLeavingTheRoadsOrLockingUp) {
  Load("town");
  std::vector<std::pair<Vector3, Vector3>> legs;
  for (Waypoint* w : engine_->FindObjectsOfType<Waypoint>())
    for (const Ref<SceneObject>& next : w->possibleNodes)
      if (next) legs.push_back({w->transform().position(), next->transform().position()});
  ASSERT_GT(legs.size(), 100u);
  TrafficManager* manager = TrafficManager::instance.get();
  ASSERT_TRUE(manager);
  ASSERT_EQ(manager->carPool.size(), 20u);

  struct Watch {
    Vector3 last;
    float still = 0;
  };
  std::map<SceneObject*, Watch> watch;
  float worstOffRoad = 0, worstStill = 0, lowest = 1e9f, highest = -1e9f;
  int mostActive = 0;
  const int kFramesPerSample = 30;  // every half second
  // 1200 samples of 30 frames make 36,000 frames, or 600 s.
  for (int sample = 0; sample < 600 * 2; ++sample) {
    for (int f = 0; f < kFramesPerSample; ++f) engine_->RunFrame(1.0f / 60.0f);
    int active = 0;
    for (const Ref<SceneObject>& car : manager->carPool) {
      if (!car->activeSelf()) {
        // A car back in the pool loses its record; when it is used again, its standing time starts
        // from zero.
        watch.erase(car.get());
        continue;
      }
      ++active;
      const Vector3 p = car->transform().position();
      float nearest = 1e9f;
      for (auto& [a, b] : legs) nearest = std::min(nearest, DistanceToSegment(p, a, b));
      worstOffRoad = std::max(worstOffRoad, nearest);
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
      auto [it, fresh] = watch.try_emplace(car.get(), Watch{p});
      if (!fresh) {
        // The reference point moves only after more than 1 m, so slow creeping is not mistaken for
        // standing. At 0.4 m per sample the car is 1.2 m away at the third, and its time is
        // cleared.
        if (Vector3::Distance(it->second.last, p) > 1) it->second = Watch{p};
        else it->second.still += kFramesPerSample / 60.0f;
        worstStill = std::max(worstStill, it->second.still);
      }
    }
    ASSERT_EQ(manager->activeCount, active) << "at " << sample / 2.0f << " s";
    mostActive = std::max(mostActive, active);
  }
  EXPECT_EQ(mostActive, 20) << "the pool fills";
  EXPECT_LT(worstOffRoad, 4.0f) << "m from the nearest leg of the road graph";
  EXPECT_GT(lowest, -0.05f) << "never under the ground";
  EXPECT_LT(highest, 3.2f) << "the hill is 3 m high";
  EXPECT_LT(worstStill, 60.0f) << "seconds a car stood still at most";
}

// The AI-driven Ural of the test track laps its four posts three times without once backing out.
TEST_F(WorldScenario, AITruckLapsTheTestTrackThreeTimesWithoutAReset) {
  Load("testtrack");
  VdxAICarController* ai = nullptr;
  bool reversed = false;
  float worstReset = 0;
  // The limit is 300 s of game time; the loop ends sooner once three laps are done.
  for (int frame = 0; frame < 60 * 300; ++frame) {
    engine_->RunFrame(1.0f / 60.0f);
    // The search repeats until it succeeds, which allows for a truck that appears some frames
    // after loading.
    if (!ai) ai = engine_->FindObjectOfType<VdxAICarController>();
    if (!ai) continue;
    // The peak is kept because the timer can fall back before the run ends.
    worstReset = std::max(worstReset, ai->resetTime);
    // Once true it stays true, so a single frame in reverse fails the test. The controller is
    // tested for null before its gear is read.
    reversed = reversed || (ai->carController && ai->carController->reverseGear);
    if (ai->lap >= 3) break;
  }
  ASSERT_TRUE(ai);
  EXPECT_GE(ai->lap, 3);
  EXPECT_FALSE(reversed);
  EXPECT_LT(worstReset, VdxAICarController::kReverseAfter);
}

}  // namespace
}  // namespace taiga::test
