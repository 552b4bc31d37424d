/*
 * Checks the mission clocks: how seconds are shown, which clock runs for a mode and level, and
 * what happens when time runs out. A level is started first and the clock added to it, because the
 * clock depends on the current mode and level. Frames of 0.25 s then advance game time, and the
 * label and LevelReport show the result.
 */
#include "progression/LevelFixture.h"
#include "progression/level/StoryTimer.h"
#include "progression/level/Timer.h"

namespace taiga::test {
namespace {

TEST(MissionTimerDisplay, MinutesAndSecondsWithoutHours) {
  // 3700 s is 61 min 40 s and shows as 01:40, as whole hours are dropped. Plain truncation would
  // fail 59.9996, which must give 01:00, and rounding halves up would fail 0.5, which must give
  // 00:00.
  const std::pair<float, const char*> cases[] = {{95, "01:35"}, {94, "01:34"}, {3700, "01:40"}, {5, "00:05"},
                                                  {0, "00:00"}, {59.9996f, "01:00"}, {0.5f, "00:00"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(MissionTimer::Display(seconds), text) << seconds;
}

class MissionTimerTest : public LevelFixture {
 protected:
  /// A clock of type T for `levels` / `limits`, with its label and panel, created after the level.
  template <class T>
  T* AddClock(std::vector<int32_t> levels, std::vector<float> limits) {
    engine().BeginBatch();
    SceneObject* o = Make("Clock");
    T* clock = o->AddComponent<T>();
    clock->timerObj = Make("Panel", o);
    clock->timerText = Make("Text", o)->AddComponent<UiText>();
    // The two lists are parallel: the limit at an index belongs to the level at that index.
    clock->levels = std::move(levels);
    clock->time = std::move(limits);
    engine().EndBatch();
    Frames(1);
    return clock;
  }
};

TEST_F(MissionTimerTest, ClockOfTheOtherModeStaysHidden) {
  StartLevel(GameRegime::Career, 2);
  // Each clock fails one condition: this one lists level 2 but belongs to Story, the next belongs
  // to Career but lists level 5.
  StoryTimer* story = AddClock<StoryTimer>({2}, {60});
  Timer* career = AddClock<Timer>({5}, {60});
  EXPECT_FALSE(story->timerActive);
  EXPECT_FALSE(story->timerObj->activeSelf());
  EXPECT_FALSE(story->timerText->object().activeSelf());
  EXPECT_FALSE(career->timerActive);
}

TEST_F(MissionTimerTest, CountsDownOncePerSecondOfGameTime) {
  StartLevel(GameRegime::Story, 1);
  StoryTimer* clock = AddClock<StoryTimer>({1}, {95});
  EXPECT_TRUE(clock->timerActive);
  EXPECT_EQ(clock->timerText->text, "01:35");
  // Five frames make 1.25 s, enough for one tick but not two.
  Frames(5, 0.25f);
  EXPECT_EQ(clock->timerText->text, "01:34");
  Time::SetTimeScale(0);
  Frames(8, 0.25f);
  EXPECT_EQ(clock->timerText->text, "01:34");
}

TEST_F(MissionTimerTest, TimeTakenOffEndsTheLevelAtTheNextTick) {
  StartLevel(GameRegime::Career, 1);
  Timer* clock = AddClock<Timer>({1}, {10});
  // This leaves 10 - 30 = -20 s, yet the label must stop at 00:00 and the level must be lost once.
  clock->AddTime(-30);
  EXPECT_EQ(clock->timerText->text, "00:10");  // the display follows at the next tick
  Frames(5, 0.25f);
  EXPECT_EQ(clock->timerText->text, "00:00");
  EXPECT_EQ(LevelReport::outcome(), "lose");
  EXPECT_EQ(LevelReport::gameOverCalls(), 1);
}

TEST_F(MissionTimerTest, CompletedMissionHidesTheClockInsteadOfGameOver) {
  StartLevel(GameRegime::Story, 1);
  StoryTimer* clock = AddClock<StoryTimer>({1}, {2});
  tasks_->MissionCompleted.Invoke();
  Time::SetTimeScale(1);  // play on after the win, as if the pause were lifted
  // Twelve frames make 3 s, past the 2 s limit, so a clock still running would have ended the
  // level.
  Frames(12, 0.25f);
  EXPECT_EQ(LevelReport::gameOverCalls(), 0);
  EXPECT_FALSE(clock->object().activeSelf());
}

TEST_F(MissionTimerTest, LevelListedTwiceRunsOutTwice) {
  StartLevel(GameRegime::Story, 1);
  // Entries 0 and 2 both match level 1. The 5 s limit could not expire within these 2 s, so both
  // game overs come from the 1 s limit.
  AddClock<StoryTimer>({1, 3, 1}, {5, 9, 1});
  Frames(8, 0.25f);  // the last matching entry gives the limit: 1 s
  EXPECT_EQ(LevelReport::gameOverCalls(), 2);
}

}  // namespace
}  // namespace taiga::test
