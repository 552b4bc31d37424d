#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "damage/DamageController.h"
#include "equipment/TowController.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "progression/level/LevelReport.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A yard scene played headless: a desktop player on the keys (W gas, S brake and reverse, A / D steer)
/// and the on-screen buttons, with a driver that follows a line of points at a set speed.
class Yard : public ::testing::Test {
 protected:
  void Load(const std::string& scene) {
    Log::SetQuiet(true);
    Time::SetTimeScale(1);
    LevelReport::Reset();
    engine = std::make_unique<Engine>(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
    std::string error;
    ASSERT_TRUE(engine->System<InputSystem>().LoadDefinitions(std::string(TAIGA_CONTENT_DIR) + "/input.json", error));
    ASSERT_TRUE(engine->LoadSceneNow(scene));
    Run(0.5f);
    car = VdxCarControllerV2::Player();
    ASSERT_NE(car, nullptr);
  }
  void TearDown() override {
    engine.reset();
    Time::SetTimeScale(1);
  }
  void Key(const char* key, bool down) {
    if (keys_[key] == down) return;
    keys_[key] = down;
    engine->System<InputSystem>().FeedKey(key, down);
  }
  /// Runs frames for `seconds`, calling `each` every frame; stops early when `each` returns false.
  void Run(float seconds, const std::function<bool()>& each = [] { return true; }) {
    for (int i = 0; i < int(seconds / kFrame); ++i) {
      engine->RunFrame(kFrame);
      if (!each()) return;
    }
  }
  void Click(const std::string& path) {
    SceneObject* o = engine->Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<Button>()->Click();
  }
  /// One frame of driving towards the point 12 m ahead on `path` at `kmh`; returns the distance driven so far.
  void Steer(const std::vector<Vector2>& path, float kmh) {
    Vector3 p = car->transform().position();
    Vector2 here{p.x, p.z};
    size_t best = 0;
    float bestD = 1e9f;
    for (size_t i = 0; i < path.size(); ++i)
      if (float d = (path[i] - here).magnitude(); d < bestD) { bestD = d; best = i; }
    size_t ahead = best;
    while (ahead + 1 < path.size() && (path[ahead] - here).magnitude() < 12) ++ahead;
    Vector3 to{path[ahead].x - p.x, 0, path[ahead].y - p.z};
    Vector3 fwd = car->transform().forward();
    fwd.y = 0;
    const float turn = Vector3::Cross(fwd.normalized(), to.normalized()).y;  // > 0: the point lies to the right
    Key("D", turn > 0.04f);
    Key("A", turn < -0.04f);
    Key("W", car->speed < kmh - 1);
    Key("S", car->speed > kmh + 6);
  }
  static std::vector<Vector2> Densify(const std::vector<Vector2>& corners) {
    std::vector<Vector2> out;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
      Vector2 a = corners[i], b = corners[i + 1];
      int n = std::max(1, int((b - a).magnitude()));
      for (int k = 0; k < n; ++k) out.push_back(a + (b - a) * (float(k) / float(n)));
    }
    out.push_back(corners.back());
    return out;
  }

  std::unique_ptr<Engine> engine;
  VdxCarControllerV2* car = nullptr;
  std::map<std::string, bool> keys_;
};

// TOW on the dashboard, ATTACH, and the broken-down Ural follows 300 m down the road and through its bend:
// it stays coupled, on its wheels and close behind, and the depot appears as the new target.
TEST_F(Yard, TowTheBrokenDownCarThreeHundredMetresThroughTheBend) {
  Load("yard_tow");
  Click("UI/DrivePanel/Switches/TowButton");
  ASSERT_TRUE(car->towOn);
  Click("UI/DrivePanel/AttachButton");
  Run(0.5f);
  ASSERT_TRUE(car->towCoupled);
  auto* tow = car->object().GetComponent<TowController>();
  EXPECT_EQ(tow->caption(), "DETACH");
  SceneObject* towed = engine->Find("FullUral");
  ASSERT_NE(towed, nullptr);
  EXPECT_TRUE(engine->Find("Depot")) << "the coupling shows the depot";
  std::vector<Vector2> corners{{0, -20}, {0, 120}};
  for (int a = 15; a <= 90; a += 15)
    corners.push_back({40 - 40 * std::cos(a * Mathf::kDeg2Rad), 120 + 40 * std::sin(a * Mathf::kDeg2Rad)});
  corners.push_back({320, 160});
  const std::vector<Vector2> road = Densify(corners);
  float driven = 0, worstUp = 1, farthest = 0;
  Vector3 last = car->transform().position();
  Run(120, [&] {
    Steer(road, 30);
    Vector3 now = car->transform().position();
    driven += Vector3::Distance(now, last);
    last = now;
    worstUp = std::min(worstUp, Vector3::Dot(towed->transform().up(), Vector3::up()));
    farthest = std::max(farthest, Vector3::Distance(towed->transform().position(), tow->carHand->position()));
    return driven < 300;
  });
  EXPECT_GE(driven, 300);
  EXPECT_GT(car->transform().position().x, 30) << "through the bend";
  EXPECT_TRUE(car->towCoupled);
  EXPECT_GT(worstUp, 0.8f) << "the towed car stays on its wheels";
  EXPECT_LT(farthest, 12) << "and on the hook";
  EXPECT_EQ(LevelReport::gameOverCalls(), 0);
}

// Three hard knocks into a post: the budget shows 2/3, 1/3, 0/3 and the third ends the run.
TEST_F(Yard, BarrelRunIsLostOnTheThirdHardKnock) {
  Load("yard_barrels");
  auto* damage = engine->FindObjectOfType<DamageController>();
  ASSERT_NE(damage, nullptr);
  ASSERT_TRUE(damage->damageActive);
  const std::vector<Vector2> road = Densify({{0, -10}, {0, 300}});
  for (int knock = 1; knock <= 3; ++knock) {
    SCOPED_TRACE(knock);
    const int before = damage->durability();
    Run(30, [&] {
      Steer(road, 22);
      return damage->durability() == before;
    });
    ASSERT_EQ(damage->durability(), 3 - knock);
    if (knock < 3) {
      EXPECT_EQ(LevelReport::gameOverCalls(), 0) << "the barrels are still aboard";
      Key("W", false);
      Key("A", false);
      Key("D", false);
      Key("S", true);  // back off from the post to take another run at it
      Run(5);
      Key("S", false);
      Run(1);
    }
  }
  EXPECT_GE(LevelReport::gameOverCalls(), 1);
  EXPECT_EQ(LevelReport::outcome(), "lose");
}

}  // namespace
}  // namespace taiga
