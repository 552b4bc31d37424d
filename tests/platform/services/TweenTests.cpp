/*
 * Checks the easing curves on their own, then tweens that the engine's frame loop advances. A
 * tween test sets a starting value, asks the TweenSystem for a change over some seconds, steps
 * frames and compares the property with the value worked out from elapsed time and curve.
 * Completion callbacks, delays, pauses, cancelling and destroyed targets are covered too.
 */
#include <gtest/gtest.h>

#include "platform/services/TweenSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/EngineFixture.h"

namespace taiga::test {

TEST(Easing, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
  struct Case {
    Ease ease;
    float half;  ///< value at t = 0.5
  } cases[] = {
      {Ease::Linear, 0.5f},   {Ease::InQuad, 0.25f},
      {Ease::OutQuad, 0.75f}, {Ease::InOutQuad, 0.5f},
      {Ease::InCirc, 1.0f - std::sqrt(0.75f)},  // 0.134: slow start, fast finish
      {Ease::OutBack, 1.0876975f},              // past the end, the pop-in overshoot
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0) << int(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6) << int(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5) << int(c.ease);
    EXPECT_NEAR(Evaluate(c.ease, 7), Evaluate(c.ease, 1), 1e-6) << "clamped";
  }
  // A quarter of the way is still in the first, accelerating half: 2 * 0.25 * 0.25 = 0.125.
  EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
}

class Tweens : public EngineFixture {
 protected:
  TweenSystem& tweens() { return engine().System<TweenSystem>(); }
  UiImage* Image() { return engine().CreateObject("Dirt")->AddComponent<UiImage>(); }
};

TEST_F(Tweens, FadeReachesItsAlphaAndCompletesOnce) {
  UiImage* dirt = Image();
  dirt->color.a = 0;
  int completed = 0;
  // The callback captures a local by reference, so the tween has to finish before the test
  // returns.
  tweens().FadeAlpha(*dirt, 1, 0.2f, {.onComplete = [&] { ++completed; }});
  // 6 * 0.02 = 0.12 s of 0.2 s, which is alpha 0.6 on the default curve.
  Frames(6, 0.02f);
  EXPECT_NEAR(dirt->color.a, 0.6f, 1e-4);
  EXPECT_EQ(completed, 0);
  Frames(10, 0.02f);
  EXPECT_FLOAT_EQ(dirt->color.a, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens().count(), 0);
}

TEST_F(Tweens, CompletionCanChainAFadeOut) {
  // The mud splash: in over 0.2 s, then out over 2 s with an ease-in-circular curve.
  UiImage* dirt = Image();
  dirt->color.a = 0;
  // The second fade starts inside the first one's callback, so the system must accept a new tween
  // while it is completing another.
  tweens().FadeAlpha(*dirt, 1, 0.2f, {.onComplete = [&] {
    tweens().FadeAlpha(*dirt, 0, 2.0f, {.ease = Ease::InCirc});
  }});
  Frames(10, 0.02f);
  EXPECT_FLOAT_EQ(dirt->color.a, 1.0f);
  Frames(50, 0.02f);  // 1 s of 2: ease-in circular has moved only 13 %
  EXPECT_NEAR(dirt->color.a, 1.0f - (1.0f - std::sqrt(0.75f)), 1e-3);
  Frames(60, 0.02f);
  EXPECT_FLOAT_EQ(dirt->color.a, 0.0f);
}

TEST_F(Tweens, ScaledTweensWaitOutThePauseUnscaledOnesDoNot) {
  SceneObject* a = engine().CreateObject("A");
  SceneObject* b = engine().CreateObject("B");
  tweens().Move(a->transform(), {10, 0, 0}, 1.0f);
  tweens().Move(b->transform(), {10, 0, 0}, 1.0f, {.unscaled = true});
  Time::SetTimeScale(0);
  // 0.5 s of unscaled time takes b half way, 5 of 10, while a gets no time at all.
  Frames(25, 0.02f);
  EXPECT_FLOAT_EQ(a->transform().position().x, 0.0f);
  EXPECT_NEAR(b->transform().position().x, 5.0f, 1e-3);
  Time::SetTimeScale(1);
}

TEST_F(Tweens, DelayCancelAndDestroyedTargets) {
  auto* rect = engine().CreateObject("Panel")->AddComponent<RectTransform>();
  rect->anchoredPosition = {0, 0};
  tweens().MoveAnchored(*rect, {100, 0}, 0.5f, {.ease = Ease::Linear, .delay = 0.5f});
  // 25 frames use up the 0.5 s delay. The next 10 are 0.2 s of the 0.5 s move, so x reaches 40.
  Frames(25, 0.02f);
  EXPECT_NEAR(rect->anchoredPosition.x, 0.0f, 1e-3);
  Frames(10, 0.02f);
  EXPECT_NEAR(rect->anchoredPosition.x, 40.0f, 1e-3);

  UiImage* image = Image();
  bool completed = false;
  auto id = tweens().FadeAlpha(*image, 0, 1.0f, {.onComplete = [&] { completed = true; }});
  EXPECT_TRUE(tweens().IsRunning(id));
  tweens().Cancel(id);
  EXPECT_FALSE(tweens().IsRunning(id));
  auto orphan = tweens().FadeAlpha(*image, 0, 1.0f, {.onComplete = [&] { completed = true; }});
  engine().Destroy(&image->object());
  // Only 0.04 s of the 1 s fade passes, so the tween is gone because its target is, not because it
  // ran out.
  Frames(2, 0.02f);
  EXPECT_FALSE(tweens().IsRunning(orphan));
  EXPECT_FALSE(completed);
}

}  // namespace taiga::test
