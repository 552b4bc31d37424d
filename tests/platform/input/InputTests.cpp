/*
 * Tests the input system from a single smoothing step up to a full recorded run. Most tests load
 * the shipped input definitions, feed keys, sticks or buttons, run a frame and read the result
 * through the static Input calls; the feed has to come before the frame that should show it. The
 * last test plays a script in a headless engine, records it, and replays the recording to compare
 * what the game would have read.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace taiga::test {

namespace {

InputAxisDefinition KeyAxis(bool snap) {
  InputAxisDefinition d;
  d.name = "Vertical";
  d.positiveKey = "W";
  d.negativeKey = "S";
  // Sensitivity and gravity differ on purpose in value, so the result of a step shows which of the
  // two rates was used.
  d.sensitivity = 3;
  d.gravity = 2;
  d.snap = snap;
  return d;
}

}  // namespace

TEST(InputAxisSmoothing, StepsTowardsTheTargetAtSensitivityAndBackAtGravity) {
  // One frame of 0.1 s: sensitivity 3 moves 0.3 towards the target, gravity 2 moves 0.2 towards 0.
  struct Case {
    const char* name;
    bool snap;
    float current, target, expected;
  } cases[] = {
      {"press from rest", true, 0.0f, 1.0f, 0.3f},
      {"press nearly full", true, 0.9f, 1.0f, 1.0f},
      {"negative press", true, 0.0f, -1.0f, -0.3f},
      {"release", true, 0.5f, 0.0f, 0.3f},
      {"release near zero", true, -0.1f, 0.0f, 0.0f},
      {"reversal with snap starts from 0", true, 0.5f, -1.0f, -0.3f},
      {"reversal without snap travels back", false, 0.5f, -1.0f, 0.2f},
  };
  // Steps stop at the target: 0.9 + 0.3 ends at 1, and -0.1 + 0.2 ends at 0. On a reversal from
  // 0.5 towards -1, snap drops to 0 first and gives -0.3; without it the step is 0.5 - 0.3 = 0.2,
  // at the sensitivity rate.
  for (const Case& c : cases)
    EXPECT_NEAR(StepAxis(KeyAxis(c.snap), c.current, c.target, 0.1f), c.expected, 1e-5) << c.name;
}

// Fixture that loads the real input.json, so its tests depend on the bindings and rates in that
// file: changing a sensitivity or a key there can change the numbers expected here.
class InputRun : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    input_ = &engine().System<InputSystem>();
    std::string error;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // definitions.
    ASSERT_TRUE(input_->LoadDefinitions(TAIGA_CONTENT_DIR "/input.json", error)) << error;
  }
  // Points into the fixture's engine and is not owned; it is valid from SetUp on.
  InputSystem* input_ = nullptr;
};

TEST_F(InputRun, ContentMapsTheGameAxes) {
  for (const char* name : {"Vertical", "Horizontal", "Jump", "Fire2", "VdxShiftUp", "VdxShiftDown", "RotationStickHor3",
                           "RotationHandHor3", "Mouse X", "Mouse Y", "ResetObject"})
    EXPECT_NE(input_->FindDefinition(name), nullptr) << name;
  struct Binding {
    const char* key;
    const char* axis;
    float raw;
  } bindings[] = {{"Up", "Vertical", 1}, {"W", "Vertical", 1}, {"S", "Vertical", -1}, {"Down", "Vertical", -1},
                  {"A", "Horizontal", -1}, {"Right", "Horizontal", 1}, {"Space", "Jump", 1}};
  for (const Binding& b : bindings) {
    input_->FeedKey(b.key, true);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw(b.axis), b.raw) << b.key;
    // Each key is let go and a frame run before the next one, or W still held would work against S
    // on the same axis.
    input_->FeedKey(b.key, false);
    Frames(1);
  }
}

TEST_F(InputRun, HeldKeyRampsTheAxisWhileRawJumps) {
  input_->FeedKey("W", true);
  Frames(1, 0.1f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5);  // sensitivity 3 per second
  EXPECT_TRUE(Input::GetKeyDown("w"));
  // The key is still down, so the axis climbs to 0.6, but the down edge belonged to the first
  // frame only.
  Frames(1, 0.1f);
  EXPECT_FALSE(Input::GetKeyDown("W"));
  EXPECT_TRUE(Input::GetKey("W"));
  input_->FeedKey("W", false);
  Frames(1, 0.1f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5);  // gravity 3 per second back from 0.6
  EXPECT_TRUE(Input::GetKeyUp("W"));
}

TEST_F(InputRun, GamepadFeedsTheSameNames) {
  input_->FeedGamepadAxis("lefty", -0.8f);  // stick pushed forward: SDL's y points down
  input_->FeedGamepadAxis("leftx", 0.1f);   // inside the dead zone
  input_->FeedGamepadButton("a", true);
  Frames(1);
  // The stick's 0.8 arrives after a single frame with its sign turned and is not ramped; a key
  // would have to build up to it.
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-6);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  Frames(1);
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  input_->FeedGamepadButton("a", false);
  Frames(1);
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
}

// The crane's levers read their axes; a gamepad works each of them both ways: the left stick the boom,
// Y and X the jib out and in, the left and right triggers the jaws open and shut.
TEST_F(InputRun, GamepadWorksEveryCraneLeverBothWays) {
  struct Case {
    const char* axis;
    const char* control;
    bool button;
    float value, expected;
  } cases[] = {
      {"CraneBoom", "lefty", false, -1.0f, -1.0f},  // stick up: boom up
      {"CraneBoom", "lefty", false, 1.0f, 1.0f},
      {"CraneJib", "y", true, 1, -1.0f},
      {"CraneJib", "x", true, 1, 1.0f},
      {"CraneJaws", "triggerleft", false, 1.0f, 1.0f},   // open
      {"CraneJaws", "triggerright", false, 0.7f, -0.7f},  // shut, as far as pressed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.axis) + " " + c.control);
    // Buttons are simply pressed, so the value in their rows is not used; the sign they give comes
    // from the binding.
    c.button ? input_->FeedGamepadButton(c.control, true) : input_->FeedGamepadAxis(c.control, c.value);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), c.expected);
    c.button ? input_->FeedGamepadButton(c.control, false) : input_->FeedGamepadAxis(c.control, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), 0.0f) << "let go, the lever springs back";
  }
}

TEST_F(InputRun, TiltFollowsSteeringUntilASensorReports) {
  input_->FeedGamepadAxis("leftx", 1.0f);
  Frames(1);
  EXPECT_GT(Input::acceleration().x, 0.0f);
  // The stick is still held to the right, yet the sensor's value wins, and it can be read without
  // running a frame.
  input_->SetAcceleration({-0.25f, -0.1f, -0.95f});
  EXPECT_FLOAT_EQ(Input::acceleration().x, -0.25f);
}

TEST_F(InputRun, PublishedAxisReadsAtOnceAndIsNotRecorded) {
  input_->StartRecording();
  // Published values skip the frame step: the next read sees them. They are limited to the axis
  // range, so 3 reads as 1.
  input_->PublishAxis("RotationStickHor3", 0.4f);
  EXPECT_FLOAT_EQ(Input::GetAxis("RotationStickHor3"), 0.4f);
  input_->PublishAxis("RotationStickHor3", 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("RotationStickHor3"), 1.0f);
  input_->PublishAxis("RotationStickHor3", 0.0f);
  // Frames have to pass before the recording is looked at, so that an empty list means the
  // published axis was left out, not that nothing had run yet.
  Frames(2);
  EXPECT_EQ(Input::GetAxis("RotationStickHor3"), 0.0f);
  EXPECT_TRUE(input_->recorded().events().empty());
}

namespace {

// Plays a script for `frames` headless frames and writes what the game would read each frame.
std::string Trace(const InputScript& script, int frames, InputScript* recorded) {
  EngineConfig config;
  config.headless = true;
  // Each call has an engine of its own, so no held key or axis value carries over from the first
  // run into the replay.
  Engine engine(config);
  InputSystem& input = engine.System<InputSystem>();
  std::string error;
  input.LoadDefinitions(TAIGA_CONTENT_DIR "/input.json", error);
  // Playback and recording both start before the first frame, so events at the very beginning are
  // captured too.
  input.PlayScript(script);
  input.StartRecording();
  std::string trace;
  for (int i = 0; i < frames; ++i) {
    // The fixed step matters: events fall on the same frames in both runs only when the frame
    // times are equal.
    engine.RunFrame(1.0f / 60.0f);
    // to_string prints six decimals, so two traces match when their values agree to that
    // precision.
    trace += std::to_string(Input::GetAxis("Vertical")) + " " + std::to_string(Input::GetAxis("Horizontal")) + " " +
             std::to_string(Input::GetButtonDown("Jump")) + " " + std::to_string(Input::pointers().size()) + " " +
             std::to_string(Input::mousePosition().x) + "\n";
  }
  if (recorded) *recorded = input.recorded();
  return trace;
}

}  // namespace

TEST(InputRecording, ARecordedRunReplaysTheSame) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("0.05 key W down\n0.30 key Space down\n0.31 key Space up\n0.40 axis Horizontal 0.4\n"
                           "0.50 pointer 1 down 640 600\n0.52 pointer 1 move 700 600\n0.55 pointer 1 up 700 600\n"
                           "0.60 key W up\n0.70 axis Horizontal release\n",
                           error))
      << error;
  InputScript recorded;
  // 60 frames cover one second, which is past the last event at 0.70.
  std::string first = Trace(script, 60, &recorded);
  InputScript reread;
  // The recording goes through its text form before the replay, so a loss in writing or parsing
  // would show up as a differing trace.
  ASSERT_TRUE(reread.Parse(recorded.ToText(), error)) << error;
  EXPECT_EQ(reread.events().size(), script.events().size());
  EXPECT_EQ(Trace(reread, 60, nullptr), first);
}

}  // namespace taiga::test
