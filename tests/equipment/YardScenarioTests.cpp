#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "damage/DamageController.h"
#include "equipment/CraneOperator.h"
#include "equipment/CraneGrip.h"
#include "equipment/LoggingTruckManipulator.h"
#include "equipment/TowController.h"
#include "platform/engine/RunReport.h"
#include "platform/engine/SceneLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "progression/level/LevelReport.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VdxTruckTrailer.h"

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

// TOW on the dashboard, ATTACH, and the broken-down Ural follows 300 m down the road and through its bend
// the way a wrecker tows: its front wheels lifted clear a little, its rear wheels rolling, nearly level and
// close behind the truck. It stays coupled and on its wheels, and the depot appears as the new target.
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
  auto* wheels = towed->GetComponent<VdxTruckTrailer>();
  ASSERT_NE(wheels, nullptr);
  ASSERT_EQ(wheels->wheelColliders.size(), 4u) << "front pair, then rear pair";
  EXPECT_TRUE(engine->Find("Depot")) << "the coupling shows the depot";
  std::vector<Vector2> corners{{0, -20}, {0, 120}};
  for (int a = 15; a <= 90; a += 15)
    corners.push_back({40 - 40 * std::cos(a * Mathf::kDeg2Rad), 120 + 40 * std::sin(a * Mathf::kDeg2Rad)});
  corners.push_back({320, 160});
  const std::vector<Vector2> road = Densify(corners);
  float driven = 0, worstUp = 1, lowPitch = 90, highPitch = -90, nearest = 1e9f, farthest = 0;
  int frames = 0, frontUp = 0, rearDown = 0;
  Vector3 last = car->transform().position();
  Run(120, [&] {
    Steer(road, 30);
    Vector3 now = car->transform().position();
    driven += Vector3::Distance(now, last);
    last = now;
    if (driven < 20) return true;  // the lift settles while the truck gets going
    ++frames;
    // Nose-up angle of the towed car against the truck's deck, so that the road's own slope cancels out.
    const float pitch = std::asin(std::clamp(Vector3::Dot(towed->transform().forward(), car->transform().up()), -1.0f, 1.0f)) *
                        Mathf::kRad2Deg;
    lowPitch = std::min(lowPitch, pitch);
    highPitch = std::max(highPitch, pitch);
    worstUp = std::min(worstUp, Vector3::Dot(towed->transform().up(), Vector3::up()));
    const float gap = Vector3::Distance(towed->transform().position(), tow->carHand->position());
    nearest = std::min(nearest, gap);
    farthest = std::max(farthest, gap);
    frontUp += !wheels->wheelColliders[0]->isGrounded() && !wheels->wheelColliders[1]->isGrounded();
    rearDown += wheels->wheelColliders[2]->isGrounded() && wheels->wheelColliders[3]->isGrounded();
    return driven < 300;
  });
  RecordProperty("pitchDeg", std::to_string(lowPitch) + ".." + std::to_string(highPitch));
  RecordProperty("gapM", std::to_string(nearest) + ".." + std::to_string(farthest));
  RecordProperty("frontLiftedShare", std::to_string(float(frontUp) / float(std::max(frames, 1))));
  EXPECT_GE(driven, 300);
  EXPECT_GT(car->transform().position().x, 30) << "through the bend";
  EXPECT_TRUE(car->towCoupled);
  EXPECT_GT(worstUp, 0.95f) << "the towed car stays upright";
  EXPECT_GT(lowPitch, 1.0f) << "its nose stays lifted";
  EXPECT_LT(highPitch, 12.0f) << "but only a little: it rides nearly level";
  EXPECT_GT(frontUp, frames * 9 / 10) << "front wheels clear of the road";
  EXPECT_GT(rearDown, frames * 9 / 10) << "rear wheels rolling on it";
  EXPECT_GT(nearest, 8.0f) << "the towed car never rides up into the truck";
  EXPECT_LT(farthest, 10.0f) << "and stays on the hook";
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

// A firm stop from 40 km/h on the dirt road: the Story loads (the barrel truck's four barrels, the
// logging truck's two strapped logs) stay where they were put on the bed, the barrels standing and the
// logs lying along the bed. Before, the barrels slid up to 1.6 m forward and the rear ones fell over,
// and the logs rolled 0.2 m to one side.
TEST_F(Yard, LoadStaysPutThroughAFirmStopFromFortyKmh) {
  struct Case {
    const char* scene;
    bool logs;
  };
  for (const Case c : {Case{"yard_barrels", false}, Case{"yard_logs", true}}) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    std::vector<SceneObject*> load;
    if (c.logs) {
      SceneLoader loader(*engine);
      auto strapped = PhysicMaterial::Named("StrappedLog");  // as the logging truck's delivery logs have it
      strapped->staticFriction = 2.0f;
      strapped->dynamicFriction = 1.6f;
      for (float x : {-0.19f, 0.19f}) {
        SceneObject* log = loader.InstantiatePrefab("DeliveryLog", &car->transform());
        log->transform().SetLocalPosition({x, 1.79f, -2.55f});
        log->GetComponent<Collider>()->SetSharedMaterial(strapped);
        load.push_back(log);
      }
    } else {
      engine->Find("Posts")->SetActive(false);  // the road ahead is clear
      load = engine->FindAllWithTag("Cargo");
    }
    ASSERT_FALSE(load.empty());
    Run(3);
    std::vector<Vector3> put;
    for (SceneObject* piece : load) put.push_back(car->transform().InverseTransformPoint(piece->transform().position()));
    float slide = 0, tilt = 0;
    auto measure = [&] {
      for (size_t i = 0; i < load.size(); ++i) {
        const Transform& t = load[i]->transform();
        Vector3 moved = car->transform().InverseTransformPoint(t.position()) - put[i];
        slide = std::max(slide, std::hypot(moved.x, moved.z));
        // a log's axis against the bed's, a barrel's against the bed's up
        const Vector3 axis = car->transform().InverseTransformDirection(c.logs ? t.forward() : t.up());
        tilt = std::max(tilt, std::acos(Mathf::Clamp(c.logs ? std::fabs(axis.z) : axis.y, -1.0f, 1.0f)) * Mathf::kRad2Deg);
      }
    };
    const std::vector<Vector2> road = Densify({{0, -10}, {0, 300}});
    Run(40, [&] {
      Steer(road, 46);
      measure();
      return car->speed < 40;
    });
    ASSERT_GE(car->speed, 40);
    Key("W", false);
    Key("S", true);
    float stop = 0;
    Run(10, [&] {
      Steer(road, 0);  // keep to the road, brake held
      Key("W", false);
      Key("S", true);
      stop += kFrame;
      measure();
      return car->speed > 0.5f;
    });
    Key("S", false);
    Run(2, [&] { measure(); return true; });
    EXPECT_LT(stop, 2.5f) << "s: a firm stop";
    EXPECT_LT(slide, 0.1f) << "m a piece moved on the bed";
    EXPECT_LT(tilt, 5.0f) << "degrees a piece turned out of its place";
    EXPECT_EQ(LevelReport::gameOverCalls(), 0);
  }
}

/// The log yard with a crane operator: it works the crane's keys (slew, grapple, boom, jib, jaws axes) to
/// bring the grapple's rotator to a point, with the grapple kept across the logs (which lie along z).
/// Its own operator rather than test::CraneOperator: worked by that one (the rotator held within 3 degrees,
/// the axes held at 0 before they are let go) the three-log round below sets the third log down so that it
/// pushes the first off the back of the bed.
class LogYard : public Yard {
 protected:
  static constexpr float kBoom = 3.8f, kJib = 3.6f;  ///< m, the crane's boom lengths
  void Axis(const char* name, float v) {
    if (v == 0) engine->System<InputSystem>().ReleaseAxisOverride(name);
    else engine->System<InputSystem>().SetAxisOverride(name, v);
  }
  static float Deg(float rad) { return rad * Mathf::kRad2Deg; }
  /// One frame of crane work towards rotator point `r`; true when every joint is there.
  bool Towards(Vector3 r) {
    Transform& slew = *crane->rotTransform;
    Vector3 pivot = crane->unit1->position();
    Vector3 flat{r.x - pivot.x, 0, r.z - pivot.z};
    Vector3 fwd = slew.forward();
    fwd.y = 0;
    const float yawError = Deg(std::asin(Mathf::Clamp(Vector3::Cross(fwd.normalized(), flat.normalized()).y, -1.0f, 1.0f)));
    const float d = flat.magnitude(), h = r.y - pivot.y;
    const float dist = std::sqrt(d * d + h * h);
    const float cosFold = Mathf::Clamp((dist * dist - kBoom * kBoom - kJib * kJib) / (2 * kBoom * kJib), -1.0f, 1.0f);
    const float fold = std::acos(cosFold);
    const float elevation = Deg(std::atan2(h, d) + std::atan2(kJib * std::sin(fold), kBoom + kJib * std::cos(fold)));
    const float nowElevation = Deg(std::asin(crane->unit1->forward().y));
    const float nowFold = Deg(std::acos(Mathf::Clamp(Vector3::Dot(crane->unit1->forward(), crane->unit2->forward()), -1.0f, 1.0f)));
    Axis("RotationStickHor3", yawError > 1 ? 1 : (yawError < -1 ? -1 : 0));
    Axis("CraneBoom", nowElevation > elevation + 0.7f ? 1 : (nowElevation < elevation - 0.7f ? -1 : 0));
    Axis("CraneJib", nowFold < Deg(fold) - 0.7f ? 1 : (nowFold > Deg(fold) + 0.7f ? -1 : 0));
    // the jaws close along the rotator's z: keep it across the logs (along x)
    Vector3 across = crane->unit3->forward();
    const float skew = across.z;
    Axis("RotationHandHor3", skew > 0.04f ? (across.x > 0 ? 1 : -1) : (skew < -0.04f ? (across.x > 0 ? -1 : 1) : 0));
    last_ = {yawError, nowElevation, elevation, nowFold, Deg(fold), skew};
    return std::fabs(yawError) <= 1.5f && std::fabs(nowElevation - elevation) <= 1.5f &&
           std::fabs(nowFold - Deg(fold)) <= 1.5f && std::fabs(skew) <= 0.08f;
  }
  void MoveTo(Vector3 r, float seconds = 20) {
    bool there = false;
    Run(seconds, [&] { there = Towards(r); return !there; });
    for (const char* a : {"RotationStickHor3", "CraneBoom", "CraneJib", "RotationHandHor3"}) Axis(a, 0);
    EXPECT_TRUE(there) << "the grapple reaches " << r.x << " " << r.y << " " << r.z << " yaw " << last_[0]
                       << " elev " << last_[1] << "/" << last_[2] << " fold " << last_[3] << "/" << last_[4]
                       << " skew " << last_[5] << " pivot " << crane->unit1->position().x << " "
                       << crane->unit1->position().y << " " << crane->unit1->position().z << " truck "
                       << car->transform().position().x << " " << car->transform().position().z;
  }
  void Jaws(float v, float seconds) {
    Axis("CraneJaws", v);
    Run(seconds);
    Axis("CraneJaws", 0);
  }
  // Loads the log yard, takes the crane panel (its levers take the keys; the truck parks) and lets the
  // pile settle; the pile's logs.
  std::vector<SceneObject*> StartCraneWork() {
    Load("yard_logs");
    crane = car->object().GetComponentInChildren<LoggingTruckManipulator>();
    Click("UI/DrivePanel/CraneButton");
    Run(2);
    return PileLogs();
  }
  std::vector<SceneObject*> PileLogs() {
    std::vector<SceneObject*> out;
    for (SceneObject* log : engine->FindAllWithTag("Cargo"))
      if (log->transform().parent() && log->transform().parent()->object().name == "Pile") out.push_back(log);
    return out;
  }
  /// Whether `log` lies on the bed (a log that falls off has no parent).
  static bool OnTheBed(const SceneObject& log) {
    return log.transform().parent() && log.transform().parent()->object().name == "LoadBed";
  }
  int OnBed() {
    int n = 0;
    for (SceneObject* log : engine->FindAllWithTag("Cargo")) n += OnTheBed(*log);
    return n;
  }
  LoggingTruckManipulator* crane = nullptr;
  std::array<float, 6> last_{};
};

// The crane reaches out over the pile, closes its jaws round a log and lifts it clear of the ground;
// the truck stays where it stands.
TEST_F(LogYard, CraneGripsAPileLogAndLiftsIt) {
  std::vector<SceneObject*> pile = StartCraneWork();
  ASSERT_NE(crane, nullptr);
  ASSERT_EQ(pile.size(), 3u);
  SceneObject* log = pile.front();
  for (SceneObject* l : pile)
    if (l->transform().position().x < log->transform().position().x) log = l;
  const Vector3 at = log->transform().position();
  Jaws(1, 1.5f);
  MoveTo(at + Vector3{0, 2.2f, 0});
  MoveTo(at + Vector3{0, 0.9f, 0});
  Jaws(-1, 4);
  MoveTo(at + Vector3{0, 3.0f, 0});
  // The log lay at about 0.2 m; hanging from the jaws 3 m above where it lay it is well over 1 m up,
  // however it turned in the grip.
  EXPECT_GT(log->transform().position().y, 1.2f) << "the log hangs in the jaws";
  EXPECT_EQ(RunReport::CollectSections()["player"]["crane"]["heldLog"], log->name) << "and the report names it";
  EXPECT_LT(Vector3::Distance(car->transform().position(), Vector3::zero()), 0.3f);
}

// The crane takes a pile log, swings it over the bed, lowers it there and lets go; the truck stands on its
// parking brake under the work. The booms and jaws push with at most their hydraulic limit and stall
// against what resists, so a log pressed against the bed, a stake or the ground does not shove the
// 8.5 t truck (with unlimited kinematic pushes it rolled the truck over).
TEST_F(LogYard, CraneSwingsAPileLogOverTheBedWithoutShovingTheTruck) {
  std::vector<SceneObject*> pile = StartCraneWork();
  ASSERT_NE(crane, nullptr);
  EXPECT_FALSE(car->canControl) << "parked while the crane works";
  ASSERT_EQ(pile.size(), 3u);
  SceneObject* log = *std::min_element(pile.begin(), pile.end(), [](SceneObject* a, SceneObject* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  const Vector3 parked = car->transform().position();
  float worstShift = 0, worstUp = 1;
  auto watch = [&] {
    worstShift = std::max(worstShift, Vector3::Distance(car->transform().position(), parked));
    worstUp = std::min(worstUp, Vector3::Dot(car->transform().up(), Vector3::up()));
  };
  const Vector3 at = log->transform().position();
  Jaws(1, 1.5f);
  MoveTo(at + Vector3{0, 2.2f, 0});
  MoveTo(at + Vector3{0, 0.9f, 0});
  watch();
  Jaws(-1, 4);
  MoveTo(at + Vector3{0, 3.0f, 0});
  watch();
  const Vector3 bed = car->transform().TransformPoint({-0.45f, 1.8f, -2.45f});
  MoveTo(bed + Vector3{0, 2.2f, 0});
  MoveTo(bed + Vector3{0, 0.95f, 0});
  watch();
  Jaws(1, 1.5f);
  MoveTo(bed + Vector3{0, 2.5f, 0});
  watch();
  // A few centimetres of tyre and suspension give under the load; rolling would be metres.
  EXPECT_LT(worstShift, 0.08f) << "the truck stands while the crane works";
  EXPECT_GT(worstUp, 0.98f) << "and stays level";
  Click("UI/CranePanel/DriveButton");
  EXPECT_TRUE(car->canControl);
}

// The crane loads the three logs lying beside the truck onto its bed one by one: jaws open over a log,
// down, close, lift over the cab and the stakes, swing over the bed, down, open, up. The grapple holds each
// log through the swing (before, the log slipped from the jaws as the slew started) and it lies on the bed,
// along it, when the grapple leaves it; the truck stands on its parking brake and stays level. The booms,
// jaws and the held log push with at most their hydraulic limit and stall against what resists, and what
// drives a held log comes back to the truck.
TEST_F(LogYard, CraneLoadsThreeLogsFromTheGroundOntoTheBed) {
  std::vector<SceneObject*> pile = StartCraneWork();
  ASSERT_NE(crane, nullptr);
  EXPECT_FALSE(car->canControl) << "parked while the crane works";
  ASSERT_EQ(pile.size(), 3u);
  std::sort(pile.begin(), pile.end(), [](SceneObject* a, SceneObject* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  const Vector3 parked = car->transform().position();
  float worstShift = 0, worstUp = 1;
  auto watch = [&] {
    worstShift = std::max(worstShift, Vector3::Distance(car->transform().position(), parked));
    worstUp = std::min(worstUp, Vector3::Dot(car->transform().up(), Vector3::up()));
  };

  // Each round takes the pile log nearest the truck; the grapple may bring a second one along in its jaws.
  for (int round = 0; round < 3 && OnBed() < 3; ++round) {
    SCOPED_TRACE(round);
    SceneObject* log = nullptr;
    for (SceneObject* l : pile)
      if (!OnTheBed(*l) &&
          (!log || std::fabs(l->transform().position().x) < std::fabs(log->transform().position().x)))
        log = l;
    ASSERT_NE(log, nullptr);
    Vector3 at = log->transform().position();
    Jaws(1, 1.5f);
    MoveTo(at + Vector3{0, 4.4f, 0});  // swung over at the height that clears the cab and the stakes
    MoveTo(at + Vector3{0, 2.2f, 0});
    at = log->transform().position();  // the open jaws may have nudged the pile
    MoveTo(at + Vector3{0, 0.9f, 0});
    watch();
    Jaws(-1, 3);
    MoveTo(at + Vector3{0, 4.4f, 0});
    watch();
    EXPECT_GT(log->transform().position().y, 3.0f) << "the log hangs in the jaws";
    // beside what lies there already: a log set down alone rolls to a stake
    float slot = 0;
    if (OnBed() == 1)
      for (SceneObject* l : pile)
        if (OnTheBed(*l))
          slot = car->transform().InverseTransformPoint(l->transform().position()).x > 0 ? -0.6f : 0.6f;
    const Vector3 bed = car->transform().TransformPoint({slot, 1.8f, -2.9f});
    MoveTo(bed + Vector3{0, 3.2f, 0});
    watch();
    MoveTo(bed + Vector3{0, 0.95f, 0});
    watch();
    Jaws(1, 1.5f);
    MoveTo(bed + Vector3{0, 3.2f, 0});
    watch();
    Run(1);
    const Vector3 onBed = car->transform().InverseTransformPoint(log->transform().position());
    EXPECT_LT(std::fabs(onBed.x), 1.05f) << "between the stakes";
    EXPECT_LT(onBed.y, 2.3f) << "lying on the bed";
  }
  Run(3);
  EXPECT_EQ(OnBed(), 3);
  for (SceneObject* log : pile) {
    const Vector3 along = car->transform().InverseTransformDirection(log->transform().forward());
    EXPECT_GT(std::fabs(along.z), 0.95f) << log->name << " lies along the bed";
  }
  // Tyres and suspension give a few centimetres under the work; a shove, a roll or a creep on the brakes
  // would be more.
  EXPECT_LT(worstShift, 0.15f) << "the truck stands while the crane works";
  EXPECT_GT(worstUp, 0.98f) << "and stays level";
  EXPECT_EQ(LevelReport::gameOverCalls(), 0);
  Click("UI/CranePanel/DriveButton");
  EXPECT_TRUE(car->canControl);
}

// A layer of three logs on the bed, round the parked grapple whose open jaws hang down among them, settles
// and falls asleep with the truck: nothing costs a physics step and the parked truck does not creep. The
// crane is stowed while the truck is driven (its parts touch nothing); awake, they woke every log they
// touched each step, and the truck crept forward on its brakes. A load to one side leans the truck: its
// anti-roll bars then push steadily, and the truck and load sleep all the same.
TEST_F(LogYard, LoadSleepsBesideTheParkedGrapple) {
  struct Case {
    const char* load;
    std::vector<Vector3> logs;  // on the bed, truck space
  };
  const Case cases[] = {
      {"a layer of three", {{-0.42f, 1.8f, -2.45f}, {0, 1.8f, -2.45f}, {0.42f, 1.8f, -2.45f}}},
      {"four to one side", {{-0.5f, 1.8f, -2.45f}, {-0.12f, 1.8f, -2.45f}, {-0.5f, 2.2f, -2.45f}, {-0.12f, 2.2f, -2.45f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    Load("yard_logs");
    SceneLoader loader(*engine);
    std::vector<RigidBody*> load;
    for (const Vector3& at : c.logs) {
      SceneObject* log = loader.InstantiatePrefab("CargoLog", nullptr);
      log->transform().SetPosition(car->transform().TransformPoint(at));
      load.push_back(log->GetComponent<RigidBody>());
    }
    Run(10);
    const Vector3 settled = car->transform().position();
    Run(10);
    for (RigidBody* log : load) EXPECT_TRUE(log->IsSleeping()) << log->object().name;
    EXPECT_TRUE(car->object().GetComponent<RigidBody>()->IsSleeping());
    EXPECT_LT(Vector3::Distance(car->transform().position(), settled), 0.01f) << "the parked truck stands";
    EXPECT_EQ(OnBed(), int(c.logs.size()));
  }
}

// A parked truck kept awake under its load (a light one and a full bed of twelve logs, some six tonnes,
// woken every frame as a working crane would) holds its place on its brakes: under a millimetre a second.
TEST_F(LogYard, AwakeLoadedTruckHoldsOnItsBrakes) {
  struct Case {
    int rows;  // of three logs each
  };
  for (const Case c : {Case{1}, Case{4}}) {
    SCOPED_TRACE(c.rows);
    Load("yard_logs");
    SceneLoader loader(*engine);
    std::vector<RigidBody*> awake{car->object().GetComponent<RigidBody>()};
    for (int row = 0; row < c.rows; ++row) {
      for (int i = 0; i < 3; ++i) {
        SceneObject* log = loader.InstantiatePrefab("CargoLog", nullptr);
        log->transform().SetPosition(
            car->transform().TransformPoint({-0.42f + 0.42f * float(i), 1.8f + 0.42f * float(row), -2.45f}));
        awake.push_back(log->GetComponent<RigidBody>());
      }
      Run(2);
    }
    auto wake = [&] {
      for (RigidBody* body : awake) body->WakeUp();
      return true;
    };
    Run(8, wake);
    ASSERT_EQ(OnBed(), 3 * c.rows);
    const Vector3 settled = car->transform().position();
    Run(5, wake);
    const Vector3 moved = car->transform().position() - settled;
    EXPECT_LT(std::hypot(moved.x, moved.z), 0.005f) << "m the truck crept in 5 s";
  }
}

// Three logs on the bed ride 200 m of the dirt road with its washboard humps at 40 km/h and stay aboard,
// the grapple parked among them.
TEST_F(LogYard, ThreeLogsOnTheBedRideTwoHundredMetresAtFortyKmh) {
  Load("yard_logs");
  std::vector<SceneObject*> pile = PileLogs();
  ASSERT_EQ(pile.size(), 3u);
  const Vector3 bed[] = {{-0.45f, 1.8f, -2.45f}, {0.45f, 1.8f, -2.45f}, {0, 2.15f, -2.45f}};
  for (int i = 0; i < 3; ++i) {
    pile[i]->transform().SetPositionAndRotation(bed[i], Quaternion::identity());
    pile[i]->GetComponent<RigidBody>()->SetVelocity(Vector3::zero());
  }
  Run(3);
  ASSERT_EQ(OnBed(), 3);
  const std::vector<Vector2> road = Densify({{0, -10}, {0, 300}});
  const Vector3 start = car->transform().position();
  float top = 0;
  Run(90, [&] {
    Steer(road, 40);
    top = std::max(top, car->speed);
    return Vector3::Distance(car->transform().position(), start) < 200;
  });
  EXPECT_GE(Vector3::Distance(car->transform().position(), start), 200);
  EXPECT_GT(top, 36);
  EXPECT_EQ(OnBed(), 3) << "the logs ride the whole way";
  for (SceneObject* log : PileLogs()) ADD_FAILURE() << log->name << " fell off";
  EXPECT_EQ(LevelReport::gameOverCalls(), 0);
}

// While the truck is driven its crane is stowed and stays where it is: the slew keys and the gamepad's
// right stick, which slew it while its panel is up, do nothing to it (before, they swung the stowed crane
// round while the player drove, and it came back to life wherever it had been swung, in the load).
TEST_F(Yard, StowedCraneDoesNotSlewWhileTheTruckIsDriven) {
  for (const char* scene : {"yard_logs", "yard_timber"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    test::CraneOperator op(*engine, *car);
    ASSERT_TRUE(op.GrappleReady());
    InputSystem& input = engine->System<InputSystem>();
    auto slew = [&] {
      const Quaternion before = op.crane.rotTransform->localRotation();
      input.SetAxisOverride("RotationStickHor3", 1);
      Run(1);
      input.ReleaseAxisOverride("RotationStickHor3");
      Run(0.5f);
      return Quaternion::Angle(before, op.crane.rotTransform->localRotation());
    };
    EXPECT_LT(slew(), 0.01f) << "degrees the stowed crane turned";
    Click("UI/DrivePanel/CraneButton");
    Run(0.5f);
    EXPECT_GT(slew(), 20.0f) << "degrees the crane turned with its panel up";
  }
}

/// The timber yard with the crane panel up (the truck parked) and an operator at the crane.
class TimberYard : public Yard {
 protected:
  void SetUp() override {
    Load("yard_timber");
    Click("UI/DrivePanel/CraneButton");
    Run(2);
    op = std::make_unique<test::CraneOperator>(*engine, *car);
    ASSERT_TRUE(op->GrappleReady());
  }
  /// The pile log lying nearest the truck's middle line.
  SceneObject* NearestLog() const {
    const Transform& body = car->transform();
    SceneObject* best = nullptr;
    for (SceneObject* log : engine->FindAllWithTag("Cargo"))
      if (!best || std::fabs(body.InverseTransformPoint(log->transform().position()).x) <
                       std::fabs(body.InverseTransformPoint(best->transform().position()).x))
        best = log;
    return best;
  }
  std::unique_ptr<test::CraneOperator> op;
};

// The timber crane's push limit: with a log held in its jaws pressed down on the truck's own bed, a lever
// worked on in the sense that pressed moves nothing (the crane stalls, held back by the log, and the truck
// is not pushed), and worked the other way it moves the joint at once, at the crane's rate of at most
// 0.12 degrees a frame.
TEST_F(TimberYard, CraneStallsPressingAHeldLogOnTheBedAndBacksOff) {
  SceneObject* log = NearestLog();
  ASSERT_NE(log, nullptr);
  op->LiftFromGround(log->transform());
  ASSERT_FALSE(HasFatalFailure());
  const Vector3 onBed = op->OnBed(0, 0.2f, 0);
  ASSERT_TRUE(op->MoveTo(onBed + Vector3{0, 1.6f, 0}, op->bed->transform().right())) << op->Where();
  auto* grip = car->object().GetComponentInChildren<CraneGrip>();
  ASSERT_TRUE(grip->holding());
  EXPECT_EQ(RunReport::CollectSections()["player"]["crane"]["heldLog"], log->name) << "the report names it";
  struct Case {
    const char* what;
    const char* lever;
    float v;
    Transform* joint;
    bool moves;
  };
  const Case cases[] = {
      {"the boom lowers the log into the bed", "CraneBoom", 1, op->crane.unit1, false},
      {"the boom lifts it off", "CraneBoom", -1, op->crane.unit1, true},
      {"the jib folds it down into the bed", "CraneJib", 1, op->crane.unit2, false},
      {"the jib unfolds and lifts it off", "CraneJib", -1, op->crane.unit2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.moves) {
      op->Lever(c.lever, c.v, 4);
      EXPECT_LT(log->transform().position().y, op->OnBed(0, 0.35f, 0).y) << "the log lies pressed on the bed";
    }
    const Quaternion before = c.joint->localRotation();
    const Vector3 truck = car->transform().position();
    op->Lever(c.lever, c.v, 1);
    const float turned = Quaternion::Angle(before, c.joint->localRotation());
    if (c.moves) {
      EXPECT_GT(turned, 3.0f);
      EXPECT_LT(turned, 0.12f * 62);
    } else {
      EXPECT_LT(turned, 0.05f) << "stalled";
      EXPECT_LT(Vector3::Distance(car->transform().position(), truck), 0.01f) << "the truck is not pushed";
    }
    EXPECT_TRUE(grip->holding());
  }
}

// The timber truck's crane takes the log lying nearest beside the truck, lifts it over the stakes, lays it
// along the truck's own long bed and lets go: it lies there asleep, and the truck, parked on its brakes
// under the work, stays where it stood, level, and does not creep once the load rests.
TEST_F(TimberYard, CraneLaysALogFromTheGroundAlongItsOwnBed) {
  SceneObject* log = NearestLog();
  ASSERT_NE(log, nullptr);
  const Transform& body = car->transform();
  const Vector3 parked = body.position();
  op->LoadOntoBed(log->transform(), 0, 0);
  ASSERT_FALSE(HasFatalFailure());
  op->Wait(4);
  EXPECT_EQ(log->transform().parent()->object().name, "LoadBed");
  const Vector3 along = body.InverseTransformDirection(log->transform().forward());
  EXPECT_GT(std::fabs(along.z), 0.95f) << "the log lies along the bed";
  EXPECT_TRUE(log->GetComponent<RigidBody>()->IsSleeping()) << "and sleeps there";
  EXPECT_LT(Vector3::Distance(body.position(), parked), 0.15f) << "the truck stands while the crane works";
  EXPECT_GT(Vector3::Dot(body.up(), Vector3::up()), 0.98f) << "and stays level";
  const Vector3 rested = body.position();
  op->Wait(5);
  EXPECT_LT(Vector3::Distance(body.position(), rested), 0.005f) << "m the loaded truck crept in 5 s";
  EXPECT_EQ(LevelReport::gameOverCalls(), 0);
}

}  // namespace
}  // namespace taiga
