#include <gtest/gtest.h>

#include "FrameClock.h"

namespace taiga {
namespace {

using namespace std::chrono_literals;
using Clock = FrameClock::Clock;

// Headless runs and scripted runs step fixed frames; only a windowed run without a script follows the
// wall clock.
TEST(FrameClock, FixedFramesHeadlessAndWheneverAScriptPlays) {
  struct Case { bool headless, script, fixed; } cases[] = {
      {true, false, true}, {true, true, true}, {false, true, true}, {false, false, false}};
  for (const Case& c : cases)
    EXPECT_EQ(FrameClock::FixedFor(c.headless, c.script), c.fixed) << c.headless << " " << c.script;
}

// A slow window (frames of 90 ms, one stall of 2 s) still advances a fixed clock by 1/60 s a frame; the
// wall clock gives each frame its length, the first one excepted, and a pause does not count.
TEST(FrameClock, FixedFramesIgnoreTheWallClockAndWallFramesFollowIt) {
  const Clock::time_point t0{};
  const Clock::time_point starts[] = {t0, t0 + 90ms, t0 + 180ms, t0 + 2180ms};
  FrameClock fixed(true), wall(false);
  const float expectedWall[] = {FrameClock::kFixedFrame, 0.09f, 0.09f, 2.0f};
  for (size_t i = 0; i < std::size(starts); ++i) {
    EXPECT_FLOAT_EQ(fixed.Next(starts[i]), FrameClock::kFixedFrame) << i;
    EXPECT_NEAR(wall.Next(starts[i]), expectedWall[i], 1e-5f) << i;
  }
  wall.Skip(t0 + 5s);  // the window was out of focus
  EXPECT_NEAR(wall.Next(t0 + 5s + 20ms), 0.02f, 1e-5f);
  EXPECT_EQ(fixed.NextFrameAt() - starts[3], std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(FrameClock::kFixedFrame)));
}

}  // namespace
}  // namespace taiga
