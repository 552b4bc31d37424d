#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "equipment/CraneGrip.h"
#include "equipment/HarvesterHandHandler.h"
#include "equipment/HarvesterHeadTilt.h"
#include "equipment/LoggingTruckManipulator.h"
#include "equipment/TimberTruckManipulator.h"
#include "platform/engine/Api.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga::test {

/// A crane operator for headless scenarios, on any of the loader cranes (the logging and the timber
/// truck's grapple, the harvester's felling head): it works the crane's axes (slew, rotator, boom, jib,
/// jaws or head lever) through the input system, frame by frame, to bring the rotator to a point with the
/// grapple across (or the head's trunk seat along) a direction, and presses the crane's buttons. What it
/// does can be written out as an input script (axis events as the input system saw them, taps by path).
class CraneOperator {
 public:
  static constexpr float kBoom = 3.8f, kJib = 3.6f;  ///< m, the crane's boom lengths
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kHighestElevation = 86;  ///< degrees up the operator takes the main boom at most

  /// The crane's joints, whichever crane it is.
  struct Joints {
    SceneObject* root = nullptr;  ///< the crane's root object
    Transform* rotTransform = nullptr;
    Transform* unit1 = nullptr;
    Transform* unit2 = nullptr;
    Transform* unit3 = nullptr;
  };

  CraneOperator(Engine& engine, VdxCarControllerV2& truck) : engine_(engine) {
    if (auto* c = truck.object().GetComponentInChildren<LoggingTruckManipulator>())
      crane = {&c->object(), c->rotTransform.get(), c->unit1.get(), c->unit2.get(), c->unit3.get()};
    else if (auto* t = truck.object().GetComponentInChildren<TimberTruckManipulator>()) {
      crane = {&t->object(), t->rotTransform.get(), t->unit1.get(), t->unit2.get(), t->unit3.get()};
      // Its jaws move at most 0.12 degrees a frame: 30 degrees take over 4 s.
      openSeconds = closeSeconds = 5;
    }
    head = truck.object().GetComponentInChildren<HarvesterHandHandler>();
    tilt = truck.object().GetComponentInChildren<HarvesterHeadTilt>();
    for (Transform* t : truck.object().transform().children())
      if (t->object().name == "LoadBed") bed = t->object().GetComponent<BoxCollider>();
  }
  bool Ready() const { return Found() && head && tilt && tilt->seat && bed; }
  /// A grapple instead of a harvester head: `along` then lines up the rotator's z (the jaws close across
  /// it).
  bool GrappleReady() const { return Found() && !head && bed; }

  /// Runs one frame; counts the game time the script's events are stamped with.
  void Frame() {
    engine_.RunFrame(kFrame);
    ++frames_;
  }
  void Wait(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) Frame();
  }
  /// Presses a button by its object path, as a tap of the script would.
  void Tap(const std::string& path) {
    SceneObject* o = engine_.Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_NE(o->GetComponent<Button>(), nullptr) << path;
    o->GetComponent<Button>()->Click();
    taps_.push_back({Now(), path});
  }
  /// Brings the rotator to `r` (and, when `along` is not zero, the seat's x axis along it); false when
  /// it is not there within `seconds`.
  bool MoveTo(Vector3 r, Vector3 along = Vector3::zero(), float seconds = 20) {
    bool there = false;
    for (int i = 0; i < int(seconds / kFrame) && !there; ++i) {
      there = Towards(r, along);
      Frame();
    }
    for (const char* a : {"RotationStickHor3", "CraneBoom", "CraneJib", "RotationHandHor3"}) Axis(a, 0);
    Frame();
    ReleaseAxes();
    return there;
  }
  /// The head (or jaws) lever: +1 opens, -1 closes.
  void Head(float v, float seconds) { Lever("CraneJaws", v, seconds); }
  /// Holds the lever working `axis` at `v` for `seconds`, or until `until` holds (then returns true).
  bool Lever(const char* axis, float v, float seconds, const std::function<bool()>& until = nullptr) {
    Axis(axis, v);
    bool done = false;
    for (int i = 0; i < int(seconds / kFrame + 0.5f) && !done; ++i) {
      Frame();
      done = until && until();
    }
    Axis(axis, 0);
    Frame();
    ReleaseAxes();
    return done;
  }
  /// A point of the truck's load bed, in its own space: x across, y above the bed floor, z along.
  Vector3 OnBed(float x, float y, float z) const {
    const Transform& t = bed->transform();
    const Vector3 c = bed->center;
    return t.TransformPoint({c.x + x, c.y - bed->size.y / 2 + y, c.z + z});
  }
  /// The rotator point that puts the seat `seatHeight` above `p`.
  Vector3 RotatorFor(Vector3 p, float seatHeight) const {
    return p + Vector3{0, seatHeight + (crane.unit3->position().y - tilt->seat->position().y), 0};
  }
  /// Fells the trunk `log` (a prepared tree's log) and lays it along the bed, its middle `bedX` across and
  /// `bedZ` along from the bed's middle, gripped `gripHeight` above its foot; every step must succeed.
  void FellOntoBed(const Transform& log, float bedX, float bedZ, float gripHeight = 1.1f) {
    const Vector3 foot = log.position() - log.forward() * 3.0f;
    const Vector3 grip = RotatorFor(foot, gripHeight);
    const Vector3 pivot = crane.unit1->position();
    Vector3 out{grip.x - pivot.x, 0, grip.z - pivot.z};
    out = out.normalized();
    Head(1, 1.5f);
    ASSERT_TRUE(MoveTo(grip - out * 0.9f)) << Where();
    ASSERT_TRUE(MoveTo(grip)) << Where();
    Head(-1, 3);
    ASSERT_TRUE(head->buttonSaw && head->buttonSaw->interactable) << "both grip zones round the trunk";
    Tap(sawPath);
    ASSERT_TRUE(head->treeRigidbody) << "the saw cut the tree";
    Wait(tilt->tiltSeconds + 0.3f);
    ASSERT_TRUE(MoveTo(grip + Vector3{0, 2.0f, 0})) << Where();
    const Vector3 along = bed->transform().forward();
    const Vector3 over = RotatorFor(OnBed(bedX, 0, bedZ), 2.0f);
    ASSERT_TRUE(MoveTo(over, along)) << Where();
    ASSERT_TRUE(MoveTo(RotatorFor(OnBed(bedX, 0, bedZ), 0.45f), along)) << Where();
    // The head opens until it lets go: the arms clear a trunk lying beside another after about 1.5 s.
    Axis("CraneJaws", 1);
    for (int i = 0; i < int(2 / kFrame) && head->treeRigidbody; ++i) Frame();
    Axis("CraneJaws", 0);
    Frame();
    ReleaseAxes();
    ASSERT_FALSE(head->treeRigidbody) << "the open head let go";
    ASSERT_TRUE(MoveTo(over)) << Where();
    Wait(2);
  }
  /// Lifts the log `log` from the ground with the grapple and sets it down along the bed, `bedX` across
  /// from the truck's middle line and `bedZ` along from the bed's middle; every step must succeed.
  void LoadOntoBed(const Transform& log, float bedX, float bedZ = 0.05f) {
    LiftFromGround(log);
    if (::testing::Test::HasFatalFailure()) return;
    const Vector3 across = bed->transform().right();
    const Vector3 onBed = OnBed(bedX, 0.2f, bedZ);
    ASSERT_TRUE(MoveTo(onBed + Vector3{0, 3.2f, 0}, across)) << Where();
    ASSERT_TRUE(MoveTo(onBed + Vector3{0, 0.95f, 0}, across)) << Where();
    Head(1, openSeconds);
    ASSERT_FALSE(crane.root->GetComponentInChildren<CraneGrip>()->holding()) << "the open jaws let go";
    MoveTo(onBed + Vector3{0, 3.2f, 0});  // clear of the load, unless the job is won meanwhile (which pauses the crane)
    Wait(1);
  }
  /// Grips the log `log` lying on the ground across its middle and lifts it over the cab and the stakes;
  /// every step must succeed.
  void LiftFromGround(const Transform& log) {
    const Vector3 across = bed->transform().right();
    Vector3 at = log.position();
    Head(1, openSeconds);
    ASSERT_TRUE(MoveTo(OutOfThePillar(at + Vector3{0, 4.4f, 0}), across)) << Where();  // over the cab and the stakes
    ASSERT_TRUE(MoveTo(at + Vector3{0, 2.2f, 0}, across)) << Where();
    at = log.position();  // the open jaws may have nudged it
    ASSERT_TRUE(MoveTo(at + Vector3{0, 0.9f, 0}, across)) << Where();
    Head(-1, closeSeconds);
    ASSERT_TRUE(MoveTo(OutOfThePillar(at + Vector3{0, 4.4f, 0}), across)) << Where();
    ASSERT_GT(log.position().y, at.y + 2.0f) << "the log hangs in the jaws";
  }
  /// The recorded work as an input script: axis events at the frames the input system applied them,
  /// taps at the frames they were pressed.
  std::string Script(const std::string& header) const {
    InputScript out;
    for (const InputEvent& e : engine_.System<InputSystem>().recorded().events())
      if (e.kind == InputEvent::Kind::Axis || e.kind == InputEvent::Kind::AxisRelease) out.Add(e);
    for (const auto& [time, path] : taps_) {
      InputEvent e;
      e.kind = InputEvent::Kind::Tap;
      e.time = time;
      e.name = path;
      out.Add(e);
    }
    std::vector<InputEvent> events = out.events();
    std::stable_sort(events.begin(), events.end(), [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    InputScript sorted;
    for (const InputEvent& e : events) sorted.Add(e);
    return header + sorted.ToText();
  }
  /// The prepared trunks (standing trees' logs, still named with "Log"), nearest the crane first.
  std::vector<Transform*> StandingTrunks() const {
    std::vector<Transform*> out;
    for (SceneObject* log : engine_.FindAllWithTag("Tree"))
      if (log->name.find("Log") != std::string::npos && log->activeInHierarchy()) out.push_back(&log->transform());
    const Vector3 pivot = crane.unit1->position();
    auto flat = [&](const Transform* t) {
      Vector3 d = t->position() - pivot;
      d.y = 0;
      return d.magnitude();
    };
    std::sort(out.begin(), out.end(), [&](const Transform* a, const Transform* b) { return flat(a) < flat(b); });
    return out;
  }
  std::string Where() const {
    const Vector3 r = crane.unit3->position();
    return "rotator at " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.z) + "; yaw off " +
           std::to_string(last_[0]) + ", elevation " + std::to_string(last_[1]) + " for " + std::to_string(last_[2]) +
           ", fold " + std::to_string(last_[3]) + " for " + std::to_string(last_[4]) + ", rotator off " +
           std::to_string(last_[5]);
  }

  Joints crane;
  float openSeconds = 1.5f, closeSeconds = 3;  ///< how long the grapple's jaws lever is held to open, to close
  HarvesterHandHandler* head = nullptr;
  HarvesterHeadTilt* tilt = nullptr;
  BoxCollider* bed = nullptr;  ///< the load bed's trigger volume
  std::string sawPath;         ///< the saw button's object path

 private:
  bool Found() const { return crane.rotTransform && crane.unit1 && crane.unit2 && crane.unit3; }
  static float Deg(float rad) { return rad * Mathf::kRad2Deg; }
  double Now() const { return frames_ * double(kFrame); }
  /// Holds an axis at `v`. A stopped axis is held at 0 rather than let go: a let-go slew axis falls back
  /// to its keys' value, which decays for a third of a second and keeps the crane turning.
  void Axis(const char* name, float v) {
    auto [it, fresh] = axes_.try_emplace(name, v);
    if (!fresh && it->second == v) return;
    it->second = v;
    engine_.System<InputSystem>().SetAxisOverride(name, v);
  }
  /// Lets every axis go (each held at 0 by now).
  void ReleaseAxes() {
    for (const auto& [name, v] : axes_) engine_.System<InputSystem>().ReleaseAxisOverride(name);
    axes_.clear();
  }
  static float Turn(Vector3 from, Vector3 to) {
    from.y = to.y = 0;
    return Deg(std::asin(Mathf::Clamp(Vector3::Cross(from.normalized(), to.normalized()).y, -1.0f, 1.0f)));
  }
  /// A point high over a log lying close to the crane's pillar may need the main boom past its upper
  /// limit (some 88 degrees up on both grapples): `r` moved straight out from the pillar until the boom
  /// reaches it below kHighestElevation.
  Vector3 OutOfThePillar(Vector3 r) const {
    const Vector3 pivot = crane.unit1->position();
    Vector3 out{r.x - pivot.x, 0, r.z - pivot.z};
    out = out.normalized();
    float elevation = 0, fold = 0;
    for (int i = 0; i < 40; ++i, r = r + out * 0.05f) {
      Solve(r, elevation, fold);
      if (elevation <= kHighestElevation) break;
    }
    return r;
  }
  /// The main boom's elevation and the second boom's fold (degrees) that put the rotator at `r`.
  void Solve(Vector3 r, float& elevation, float& fold) const {
    const Vector3 pivot = crane.unit1->position();
    const float d = Vector3{r.x - pivot.x, 0, r.z - pivot.z}.magnitude(), h = r.y - pivot.y;
    const float dist = std::sqrt(d * d + h * h);
    const float cosFold = Mathf::Clamp((dist * dist - kBoom * kBoom - kJib * kJib) / (2 * kBoom * kJib), -1.0f, 1.0f);
    fold = Deg(std::acos(cosFold));
    elevation = Deg(std::atan2(h, d) + std::atan2(kJib * std::sin(fold * Mathf::kDeg2Rad),
                                                  kBoom + kJib * std::cos(fold * Mathf::kDeg2Rad)));
  }
  /// One frame of crane work towards rotator point `r`; true when every joint is there.
  bool Towards(Vector3 r, Vector3 along) {
    const Vector3 pivot = crane.unit1->position();
    Vector3 flat{r.x - pivot.x, 0, r.z - pivot.z};
    const float yawError = Turn(crane.rotTransform->forward(), flat);
    float elevation = 0, fold = 0;
    Solve(r, elevation, fold);
    const float nowElevation = Deg(std::asin(crane.unit1->forward().y));
    const float nowFold =
        Deg(std::acos(Mathf::Clamp(Vector3::Dot(crane.unit1->forward(), crane.unit2->forward()), -1.0f, 1.0f)));
    Axis("RotationStickHor3", yawError > 1 ? 1 : (yawError < -1 ? -1 : 0));
    Axis("CraneBoom", nowElevation > elevation + 0.7f ? 1 : (nowElevation < elevation - 0.7f ? -1 : 0));
    Axis("CraneJib", nowFold < fold - 0.7f ? 1 : (nowFold > fold + 0.7f ? -1 : 0));
    float headError = 0;
    if (along.sqrMagnitude() > 0) {
      Vector3 x = tilt ? tilt->seat->right() : crane.unit3->forward();
      if (Vector3::Dot(x, along) < 0) x = x * -1.0f;  // a trunk lies either way round
      headError = Turn(x, along);
    }
    Axis("RotationHandHor3", headError > 1.5f ? 1 : (headError < -1.5f ? -1 : 0));
    last_ = {yawError, nowElevation, elevation, nowFold, fold, headError};
    return std::fabs(yawError) <= 1.5f && std::fabs(nowElevation - elevation) <= 1.5f &&
           std::fabs(nowFold - fold) <= 1.5f && std::fabs(headError) <= 3;
  }

  Engine& engine_;
  std::map<std::string, float> axes_;
  std::vector<std::pair<double, std::string>> taps_;
  long frames_ = 0;
  std::array<float, 6> last_{};  ///< the last frame's errors, for Where()
};

}  // namespace taiga::test
