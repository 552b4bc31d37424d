/*
 * Checks the ad presenter's repeating timer, its pausing of the game and its rule of one instance.
 * The presenter registers itself in a static Instance and pausing changes the global time scale,
 * so the fixture restores both around each test.
 */
#include "promotion/AdPresenter.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

class AdPresenterTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Cleared before the component is added, or the new presenter would count as a second one and
    // remove itself.
    AdPresenter::Instance.Reset();
    SceneObject* o = engine().CreateObject("Ads");
    // The canvas is made first, so the presenter finds its panel to hide when it is added.
    canvas_ = engine().CreateObject("AdCanvas", &o->transform());
    presenter_ = o->AddComponent<AdPresenter>();
  }
  void TearDown() override {
    AdPresenter::Instance.Reset();
    Time::SetTimeScale(1);
    EngineFixture::TearDown();
  }
  AdPresenter* presenter_ = nullptr;
  SceneObject* canvas_ = nullptr;
};

TEST_F(AdPresenterTest, TimerRestartsEveryPeriodOfGameTime) {
  EXPECT_EQ(AdPresenter::Instance.get(), presenter_);
  EXPECT_FALSE(canvas_->activeSelf());  // the placeholder panel starts hidden
  presenter_->timer = 2;
  presenter_->show_on_timer = true;
  presenter_->ShowNow();
  Frames(6, 0.25f);  // 1.5 s
  EXPECT_FLOAT_EQ(presenter_->timerValue(), 0.5f);
  // 0.5 - 0.25 - 0.25 is exactly 0, as quarter steps carry no rounding error in binary.
  Frames(2, 0.25f);  // reaches 0: the period restarts
  EXPECT_FLOAT_EQ(presenter_->timerValue(), 2.0f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(presenter_->timerValue(), 1.5f);
  // With the flag off the timer keeps its value and does not run on or reset.
  presenter_->show_on_timer = false;
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(presenter_->timerValue(), 1.5f);
}

// PauseOff brings back the time scale that PauseOn found, 0 or 1, and does not simply set 1.
TEST_F(AdPresenterTest, PauseOffAfterPauseOnOfPausedGameStaysPaused) {
  Time::SetTimeScale(0);
  presenter_->PauseOn();
  presenter_->PauseOff();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Time::SetTimeScale(1);
  presenter_->PauseOn();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  presenter_->PauseOff();
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(AdPresenterTest, SecondPresenterRemovesItself) {
  SceneObject* other = engine().CreateObject("Ads2");
  other->AddComponent<AdPresenter>();
  Frames(1);
  EXPECT_EQ(AdPresenter::Instance.get(), presenter_);
  EXPECT_EQ(engine().Find("Ads2"), nullptr);
}

}  // namespace
}  // namespace taiga::test
