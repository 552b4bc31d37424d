/*
 * Covers the text format for scripted input and what happens when a script is played. Text is
 * parsed into a list of events sorted by time, which can be written out as text again; the input
 * system then checks the names in it against its known keys and axes and plays it frame by frame.
 * Parsing knows only the grammar, so a script with an unknown key parses well and fails later in
 * the check. The remaining tests feed keys directly and watch edges and smoothing over frames.
 */
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

TEST(InputScript, ParsesEveryEventKind) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(s.Parse(R"(
    # comment line
    0.0   key W down            # trailing comment
    12.5  key W up
    1.0   key Left Shift down
    3.0   axis Horizontal 0.4
    6.0   axis Horizontal release
    7.0   pointer 1 down 640 600
    7.2   pointer 1 move 700 600
    7.5   pointer 1 up 700 600
    8.0   tap Canvas/PauseButton
    9.0   hold Canvas/GasPedal 4.0
  )", error)) << error;
  const auto& e = s.events();
  // Neither the comment line nor the trailing comment makes an event, which leaves ten.
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(e[0].name, "W");
  EXPECT_EQ(e[1].name, "Left Shift");  // sorted by time, names may hold spaces
  EXPECT_EQ(e[2].kind, InputEvent::Kind::Axis);
  EXPECT_FLOAT_EQ(e[2].value, 0.4f);
  EXPECT_EQ(e[3].kind, InputEvent::Kind::AxisRelease);
  EXPECT_EQ(e[4].position, Vector2(640, 600));
  EXPECT_EQ(e[7].kind, InputEvent::Kind::Tap);
  EXPECT_EQ(e[8].kind, InputEvent::Kind::Hold);
  EXPECT_FLOAT_EQ(e[8].value, 4.0f);
  // "key W up" at 12.5 is written second but has the latest time, so sorting moves it to the end.
  EXPECT_EQ(e.back().phase, InputEvent::Phase::Up);
}

TEST(InputScript, BadLinesNameTheirLineNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 key W sideways", "line 1"},
      {"\n\nx key W down", "line 3"},
      {"1 axis Vertical 2", "line 1: axis value"},
      {"1 pointer one down 1 2", "line 1"},
      {"1 wave hello", "line 1: unknown event 'wave'"},
      {"-1 key W down", "line 1"},
      {"nan key W down", "line 1"},
      {"inf key W down", "line 1"},
      {"1 pointer 1e10 down 1 2", "line 1: pointer id"},
      {"1 pointer 1.5 down 1 2", "line 1: pointer id"},
      {"1 pointer 1 down nan 2", "line 1"},
      {"1 hold Canvas/Gas inf", "line 1"},
      {"1 axis Vertical nan", "line 1: axis value"},
      {"1 pointer 1 down 1e39 2", "line 1: pointer position"},  // finite, but not as a float
      {"1 hold Canvas/Gas 1e39", "line 1"},
      {"1 tap Canvas/A\vB", "line 1: a name or object path holds a control character"},
  };
  for (auto [text, expected] : cases) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(s.Parse(text, error)) << text;
    EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
  }
}

TEST(InputScript, ObjectPathsAreTheRestOfTheLine) {
  InputScript s;
  std::string error;
  // Paths may hold spaces, so no quoting is needed. Blanks at the end of the line are dropped
  // while the double blank inside "Gas  Pedal" stays, and for a hold the last word is taken as the
  // seconds.
  ASSERT_TRUE(s.Parse("1 tap Canvas/Main Menu/Play Button  \n2 hold Canvas/Gas  Pedal 1.5\n", error)) << error;
  EXPECT_EQ(s.events()[0].name, "Canvas/Main Menu/Play Button");
  EXPECT_EQ(s.events()[1].name, "Canvas/Gas  Pedal");
  EXPECT_FLOAT_EQ(s.events()[1].value, 1.5f);
}

// A folder is not a script, and an endless source is cut off at the size cap.
TEST(InputScript, FilesThatAreNoScriptAreRefused) {
  // The second path opens like a file and never reports an end, so the cap has to act while
  // reading.
  const std::pair<const char*, const char*> cases[] = {
      {"/tmp", "is a folder"},
      {"/dev/zero", "larger than"},
      {"/nonexistent/script.txt", "cannot open"},
  };
  for (auto [path, expected] : cases) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(s.LoadFile(path, error)) << path;
    EXPECT_NE(error.find(expected), std::string::npos) << path << " -> " << error;
  }
}

TEST(InputScript, FormattedEventsParseBackTheSame) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(s.Parse("0.5 key Space down\n1 axis Vertical -0.25\n2 pointer 3 move 10 20\n", error));
  InputScript again;
  // The second parse reads the formatter's output, so a change to either side of the format must
  // be matched in the other.
  ASSERT_TRUE(again.Parse(s.ToText(), error)) << error;
  ASSERT_EQ(again.events().size(), 3u);
  EXPECT_EQ(again.events()[0].name, "Space");
  EXPECT_FLOAT_EQ(again.events()[1].value, -0.25f);
  EXPECT_EQ(again.events()[2].pointerId, 3);
}

using InputSystemTest = EngineFixture;

TEST_F(InputSystemTest, ScriptCheckRefusesUnknownKeysAndAxes) {
  InputSystem& input = engine().System<InputSystem>();
  input.SetDefinitions({{.name = "Vertical", .positiveKey = "w", .negativeKey = "Media Play"}});
  // An empty expected text marks a script that must pass. That one also writes "media play" in
  // lower case, so key names in scripts match without regard to case.
  const std::pair<const char*, const char*> cases[] = {
      {"0 key W down\n1 key Left Shift down\n2 key F11 up\n3 key media play down\n4 axis Vertical 1", ""},
      {"0 key W down\n1 key Jetpack down", "line 2: unknown key 'Jetpack'"},
      {"0 axis Throttle 0.5", "line 1: unknown axis 'Throttle'"},
      {"0 axis Throttle release", "line 1: unknown axis 'Throttle'"},
  };
  for (auto [text, expected] : cases) {
    InputScript s;
    std::string error;
    // Parsing must succeed even for "Jetpack" and "Throttle"; only CheckScript knows which names
    // exist.
    ASSERT_TRUE(s.Parse(text, error)) << text << ": " << error;
    EXPECT_EQ(input.CheckScript(s, error), std::string(expected).empty()) << text;
    if (*expected) {
      EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    }
  }
}

TEST_F(InputSystemTest, KeyEdgesLastOneFrameAndAxesSmooth) {
  InputSystem& input = engine().System<InputSystem>();
  // Sensitivity and snap are left at their defaults, and the values expected below depend on them:
  // 3 per second, with snap on.
  InputAxisDefinition v;
  v.name = "Vertical";
  v.positiveKey = "W";
  v.negativeKey = "S";
  v.altPositiveKey = "Up";
  input.SetDefinitions({v});
  input.FeedKey("W", true);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("W"));
  EXPECT_TRUE(Input::GetKey("w"));  // names compare without case
  // One frame of 1/60 s at 3 per second gives 0.05, while the raw value is already at 1.
  EXPECT_NEAR(Input::GetAxis("Vertical"), 3.0f / 60.0f, 1e-5f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown("W"));
  // Full deflection takes 20 frames at 0.05 each. After 32 in all the value would be 1.6, so
  // exactly 1 shows that it stops at the target.
  Frames(30);
  EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
  input.FeedKey("W", false);
  // Both changes fall in one frame, so the target goes straight from 1 to -1. Without snap the
  // axis would only have come down to 0.95.
  input.FeedKey("S", true);  // snap: reversing starts from zero
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp("W"));
  EXPECT_NEAR(Input::GetAxis("Vertical"), -3.0f / 60.0f, 1e-5f);
}

TEST_F(InputSystemTest, ScriptedTapPressesThenReleasesOnTheNextFrame) {
  InputSystem& input = engine().System<InputSystem>();
  // Stands in for the canvas: it gives the point to press and returns whether the path names a
  // known object.
  input.SetObjectLocator([](const std::string& path, Vector2& c) {
    c = {100, 200};
    return path == "Canvas/Button";
  });
  InputScript s;
  std::string error;
  ASSERT_TRUE(s.Parse("0 tap Canvas/Button\n0 axis Horizontal 0.5\n", error));
  input.PlayScript(s);
  Frames(1);
  ASSERT_EQ(Input::pointers().size(), 1u);
  EXPECT_TRUE(Input::pointers()[0].pressedNow);
  EXPECT_EQ(Input::pointers()[0].position, Vector2(100, 200));
  // A scripted axis value reads in full on its first frame; it does not ramp up as a held key
  // does.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
  Frames(1);
  ASSERT_EQ(Input::pointers().size(), 1u);
  // The lifted pointer stays listed for one more frame so that the release can be seen, and is
  // gone on the frame after.
  EXPECT_TRUE(Input::pointers()[0].releasedNow);
  Frames(1);
  EXPECT_TRUE(Input::pointers().empty());
  EXPECT_TRUE(input.scriptFinished());
}

}  // namespace
}  // namespace taiga::test
