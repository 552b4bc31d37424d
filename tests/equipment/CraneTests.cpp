/*
 * Exercises two cranes by running engine frames or calling them directly, then reading the joints'
 * local Euler angles. The logging-truck crane is driven from outside: a test builds it, lets one
 * frame capture the rest pose, holds a lever or overrides an input axis, and runs frames so the
 * crane turns its own joints. The timber crane's step function is called by hand after a frame has
 * supplied the delta time, and its angle helpers are checked without an engine. Time scale and
 * axis overrides outlive a single step, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "equipment/LoggingTruckManipulator.h"
#include "equipment/LoggingTruckManipulatorScrollbar.h"
#include "equipment/ManipulatorScrollbar.h"
#include "equipment/TimberTruckManipulator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Scrollbar.h"
#include "support/EngineFixture.h"

namespace taiga {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A logging-truck crane built in code: base, two booms, rotator and jaws at the given rest pitches, three
/// levers, a hydraulic sound, sensitivity 1.
class LoggingCrane : public test::EngineFixture {
 protected:
  // Each call makes a new crane and points `crane` at it; earlier ones stay in the scene, so tests
  // that loop over Build must read joints through `crane`. The joints form one chain, and the
  // rotator's pitch cancels both booms: 10 + 20 - 30 = 0, which leaves the grapple level.
  void Build(float unit1Pitch = 10, float unit2Pitch = 20) {
    SceneObject* root = engine().CreateObject("Crane");
    crane = root->AddComponent<LoggingTruckManipulator>();
    crane->sensitivity = 1;
    crane->hydSound = root->AddComponent<AudioSource>();
    auto joint = [&](const char* name, Transform& parent, Vector3 euler) {
      SceneObject* o = engine().CreateObject(name, &parent);
      o->transform().SetLocalEulerAngles(euler);
      return &o->transform();
    };
    crane->rotTransform = joint("Slew", root->transform(), {});
    crane->unit1 = joint("Boom1", *crane->rotTransform, {unit1Pitch, 0, 0});
    crane->unit2 = joint("Boom2", *crane->unit1, {unit2Pitch, 0, 0});
    crane->unit3 = joint("Rotator", *crane->unit2, {-unit1Pitch - unit2Pitch, 0, 0});
    crane->unit4_top = joint("JawA", *crane->unit3, {30, 0, 0});
    crane->unit4_bottom = joint("JawB", *crane->unit3, {-34, 0, 0});
    crane->unit1Scroll = Lever("Lever1");
    crane->unit2Scroll = Lever("Lever2");
    crane->unit4Scroll = Lever("Lever4");
    Frames(1);  // first frame: the defaults are captured
  }
  LoggingTruckManipulatorScrollbar* Lever(const char* name) {
    SceneObject* o = engine().CreateObject(name);
    o->AddComponent<Scrollbar>();
    return o->AddComponent<LoggingTruckManipulatorScrollbar>();
  }
  /// Holds a lever at `value` (pressed, handle there).
  static void Hold(LoggingTruckManipulatorScrollbar& lever, float value) {
    // No pointer-up follows, so the lever stays held over any number of frames until Release is
    // called.
    PointerEventData e;
    lever.OnPointerDown(e);
    lever.GetComponent<Scrollbar>()->SetValue(value);
  }
  static void Release(LoggingTruckManipulatorScrollbar& lever) {
    PointerEventData e;
    lever.OnPointerUp(e);
  }
  // Euler readings come back in 0 to 360, so a joint set to -34 reads 326; expectations below zero
  // must be wrapped or compared with DeltaAngle.
  static float Pitch(Transform& t) { return t.localEulerAngles().x; }
  static float Yaw(Transform& t) { return t.localEulerAngles().y; }
  void Axis(const char* name, float v) { engine().System<InputSystem>().SetAxisOverride(name, v); }

  LoggingTruckManipulator* crane = nullptr;
};

TEST_F(LoggingCrane, LeverHeldAtTheMiddleMovesNothingAndSilencesTheHydraulics) {
  Build();
  // Started by hand, so that the silence checked below shows the crane stopping the sound and not
  // merely leaving it off.
  crane->hydSound->Play();
  Hold(*crane->unit1Scroll, 0.5f);
  Frames(10);
  EXPECT_FLOAT_EQ(Pitch(*crane->unit1), 10);
  EXPECT_FALSE(crane->playSound);
  EXPECT_FALSE(crane->hydSound->isPlaying());
}

TEST_F(LoggingCrane, ReleasingALeverStopsItsJointAtOnceAndSpringsTheHandleBack) {
  Build();
  Hold(*crane->unit1Scroll, 0.9f);
  Frames(20);
  const float moved = Pitch(*crane->unit1);
  EXPECT_GT(moved, 10);
  EXPECT_TRUE(crane->playSound);
  Release(*crane->unit1Scroll);
  EXPECT_FLOAT_EQ(crane->unit1Scroll->GetComponent<Scrollbar>()->value(), 0.5f);
  Frames(10);
  EXPECT_FLOAT_EQ(Pitch(*crane->unit1), moved);
  EXPECT_FALSE(crane->hydSound->isPlaying());
}

// unit1 rests at 10: its limits are unit1def = 40 (lever above the middle) and 40 - 69.7 (below).
TEST_F(LoggingCrane, MainBoomApproachesEitherLimitAndNeverPassesIt) {
  // The lower limit is 40 - 69.7 = -29.7, written as 330.3 to match the wrapped reading.
  struct Case { float lever; float limit; } cases[] = {{1.0f, 40}, {0.0f, 40 - 69.7f + 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lever);
    Build();
    Hold(*crane->unit1Scroll, c.lever);
    // Larger than any angle gap, so the first second always passes; after that the gap may shrink
    // or stay but not grow.
    float previousGap = 1e9f;
    for (int second = 0; second < 20; ++second) {
      Frames(60);
      const float gap = std::fabs(Mathf::DeltaAngle(Pitch(*crane->unit1), c.limit));
      EXPECT_LE(gap, previousGap);
      previousGap = gap;
      // Readings above 180 are unwrapped before the comparison: 330.3 becomes -29.7. The extra
      // 0.0001 only absorbs rounding.
      if (c.lever > 0.5f) EXPECT_LE(Pitch(*crane->unit1), 40.0001f);
      else EXPECT_GE(Pitch(*crane->unit1) > 180 ? Pitch(*crane->unit1) - 360 : Pitch(*crane->unit1), -29.7001f);
    }
    EXPECT_LT(previousGap, 0.5f);
  }
}

// Past the vertical the engine reports unit2's pitch as (180 - p, 180, 180): the lever then works inverted
// between the rest reading and 183.5 beyond it, so pulling it still unfolds the boom the same way.
TEST_F(LoggingCrane, SecondBoomPastTheVerticalWorksInverted) {
  // A pitch of 115 is reported as 180 - 115 = 65 with yaw 180, and that reading is what the first
  // frame captures as unit2def. As the boom unfolds to 110, say, the reading grows to 70.
  Build(10, 115);
  ASSERT_NEAR(Yaw(*crane->unit2), 180, 0.01f);
  ASSERT_NEAR(crane->unit2def, 65, 0.01f);
  Hold(*crane->unit2Scroll, 0.0f);  // inverted: towards unit2def + 183.5
  // Few enough frames that the boom is still past the vertical, where the mirrored reading can be
  // checked; the 60 further frames carry it through.
  Frames(3);
  const Vector3 e = crane->unit2->localEulerAngles();
  EXPECT_GT(e.x, 65) << "the reading grows: the boom unfolds from 115 towards the vertical";
  EXPECT_NEAR(e.y, 180, 0.01f);
  Frames(60);
  EXPECT_NEAR(crane->unit2->localEulerAngles().y, 0, 0.01f) << "through the vertical into the ordinary form";
  EXPECT_LT(crane->unit2->localEulerAngles().x, 90);
}

TEST_F(LoggingCrane, SlightAndFullStickTurnBaseAndRotatorAtThirtyDegreesASecond) {
  // A stick at 0.1 is expected to turn the joints as far as one at 1.0: only the sign matters, not
  // the deflection.
  for (float stick : {0.1f, 1.0f, -0.1f, -1.0f}) {
    SCOPED_TRACE(stick);
    Build();
    Axis("RotationStickHor3", stick);
    Axis("RotationHandHor3", stick);
    Frames(1);
    // The baseline is taken after a frame with the stick already held, so the difference covers
    // exactly one frame of turning.
    const float base = Yaw(*crane->rotTransform), rotator = Yaw(*crane->unit3);
    Frames(1);
    // lerp(y, y +- 30, dt) turns by 30 dt per frame
    EXPECT_NEAR(Mathf::DeltaAngle(base, Yaw(*crane->rotTransform)), 30 * kFrame * (stick > 0 ? 1 : -1), 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(rotator, Yaw(*crane->unit3)), 30 * kFrame * (stick > 0 ? 1 : -1), 1e-3f);
    EXPECT_TRUE(crane->playSound);
    engine().System<InputSystem>().ReleaseAxisOverride("RotationStickHor3");
    engine().System<InputSystem>().ReleaseAxisOverride("RotationHandHor3");
  }
}

TEST_F(LoggingCrane, ReleaseAllSetsTheFixedPoseAndTakesTheJawLimitsFromIt) {
  Build();
  // The limits must be captured anew here: unit1def was 40 for the rest pitch of 10 and is 30
  // afterwards.
  crane->ReleaseAll();
  EXPECT_NEAR(Pitch(*crane->unit4_top), 30, 1e-3f);
  EXPECT_NEAR(Pitch(*crane->unit4_bottom), 360 - 34, 1e-3f);
  EXPECT_NEAR(crane->unit4tdef, 30, 1e-3f);
  EXPECT_NEAR(crane->unit4bdef, 326, 1e-3f);
  EXPECT_NEAR(crane->unit1def, 30, 1e-3f);
  // Both jaws turn by 30 degrees: the top from 30 to 0, the bottom from 326 to 356, which is -4
  // wrapped.
  Hold(*crane->unit4Scroll, 0.0f);  // close: top towards 0, bottom towards -4
  Frames(60 * 20);
  EXPECT_NEAR(Pitch(*crane->unit4_top), 0, 0.05f);
  EXPECT_NEAR(Pitch(*crane->unit4_bottom), 356, 0.05f);
}

TEST_F(LoggingCrane, PausedGameFreezesTheCrane) {
  Build();
  Hold(*crane->unit1Scroll, 1.0f);
  // Small but not zero, so game time still advances; the crane has to treat this scale as a pause,
  // or the fully pulled lever would creep the boom.
  Time::SetTimeScale(0.04f);
  Frames(10);
  // The scale is global, so it is restored before the test ends.
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(Pitch(*crane->unit1), 10);
}

TEST_F(LoggingCrane, DesktopAxisWorksALeverAndLetsItSpringBack) {
  Build();
  Axis("CraneBoom", 1);
  crane->unit1Scroll->keyAxis = "CraneBoom";
  Frames(10);
  EXPECT_TRUE(crane->unit1Scroll->pressed);
  EXPECT_FLOAT_EQ(crane->unit1Scroll->value, 1);
  EXPECT_GT(Pitch(*crane->unit1), 10);
  engine().System<InputSystem>().ReleaseAxisOverride("CraneBoom");
  Frames(2);
  EXPECT_FALSE(crane->unit1Scroll->pressed);
  EXPECT_FLOAT_EQ(crane->unit1Scroll->GetComponent<Scrollbar>()->value(), 0.5f);
}

/// The timber crane's operations.
class TimberCrane : public test::EngineFixture {
 protected:
  // No frame runs here, so each test can set the joint and sensitivity first. The lever's 0.3 lies
  // below the middle, which sends the joint towards minRot.
  void SetUp() override {
    EngineFixture::SetUp();
    SceneObject* root = engine().CreateObject("Crane");
    crane = root->AddComponent<TimberTruckManipulator>();
    joint = &engine().CreateObject("Boom", &root->transform())->transform();
    SceneObject* o = engine().CreateObject("Lever");
    o->AddComponent<Scrollbar>();
    lever = o->AddComponent<ManipulatorScrollbar>();
    lever->value = 0.3f;
  }
  TimberTruckManipulator* crane = nullptr;
  Transform* joint = nullptr;
  ManipulatorScrollbar* lever = nullptr;
};

TEST_F(TimberCrane, JointStepIsAtMostAPointTwelveDegreesHoweverFastTheCrane) {
  joint->SetLocalEulerAngles({10, 0, 0});
  // At 1/60 s this rate would carry the lerp all the way to -20 in one step; the cap leaves the
  // joint at 9.88.
  crane->sensitivity = 1000;
  Frames(1);
  crane->RotateTransform(-20, 20, *joint, *lever, false);
  EXPECT_NEAR(joint->localEulerAngles().x, 10 - 0.12f, 1e-4f);
}

// At 350 (wrapped) moving towards minRot -20 the rate is 40 %: lerp(350, 340, dt * s * 0.4).
TEST_F(TimberCrane, WrappedJointMovesAtFortyPercentOfTheRate) {
  joint->SetLocalEulerAngles({-10, 0, 0});
  crane->sensitivity = 1;
  Frames(1);
  crane->RotateTransform(-20, 20, *joint, *lever, false);
  // The step is 10 / 60 * 0.4, about 0.067 degrees, which stays under the 0.12 cap, so the rate
  // itself is measured.
  const float expected = 350 + (340 - 350) * Time::deltaTime() * 0.4f;
  EXPECT_NEAR(joint->localEulerAngles().x, expected, 1e-3f);
}

// Clamping first folds the angle around zero: 350 becomes -10 and lies inside the range, while 180
// keeps its positive sign and clamps to 20, not -20. Normalising keeps 360 as 360, so 720 also
// gives 360, while 725 gives 5.
TEST(TimberCraneAngles, ClampAndNormalise) {
  struct Case { float angle, min, max, clamped; } clamps[] = {
      {350, -20, 20, -10}, {30, -20, 20, 20}, {-30, -20, 20, -20}, {370, -20, 20, 10}, {180, -20, 20, 20}};
  for (const Case& c : clamps) EXPECT_FLOAT_EQ(TimberTruckManipulator::ClampAngle(c.angle, c.min, c.max), c.clamped) << c.angle;
  struct Norm { float angle, normal; } norms[] = {{-30, 330}, {720, 360}, {360, 360}, {0, 0}, {725, 5}};
  for (const Norm& n : norms) EXPECT_FLOAT_EQ(TimberTruckManipulator::NormalizeAngle(n.angle), n.normal) << n.angle;
}

}  // namespace
}  // namespace taiga
