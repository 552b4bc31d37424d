/*
 * Steps an Animator through engine frames and checks the state it is in, the events it fires and
 * the scale it gives its object. Make() puts the animator and an event counter on one object; the
 * tests then call Play or set parameters, run frames and read both components. Steps are 0.02 s
 * wherever a clip time matters.
 */
#include <gtest/gtest.h>

#include "platform/services/Animator.h"
#include "support/EngineFixture.h"

namespace taiga {

/// Counts the animation events it receives.
class EventCounter : public Component {
  TAIGA_COMPONENT(EventCounter)
 public:
  int money = 0;
  std::vector<float> at;
  void AE_ShowMoney() {
    ++money;
    at.push_back(Time::unscaledTime());
  }
  // The state events below name this method by the same string, so the two spellings must match.
  static void Reflect(TypeBuilder<EventCounter>& t) { t.Method("AE_ShowMoney", &EventCounter::AE_ShowMoney); }
};
TAIGA_REGISTER(EventCounter)

namespace test {

class Animators : public EngineFixture {
 protected:
  Animator* Make() {
    SceneObject* o = engine().CreateObject("WinScreen");
    counter_ = o->AddComponent<EventCounter>();
    auto* a = o->AddComponent<Animator>();
    // Lets the clips advance while the time scale is 0, which the first test depends on.
    a->unscaledTime = true;
    a->states = {{"Idle", 1, true, AnimationMotion::None, {}},
                 {"WinScreen", 0.5f, false, AnimationMotion::PopIn, {{0.25f, "AE_ShowMoney"}}},
                 {"Steer", 1, true, AnimationMotion::None, {}}};
    a->transitions = {{"Any", "WinScreen", TransitionCondition::Trigger, "Win", 0},
                      {"Idle", "Steer", TransitionCondition::Greater, "steering", 0.1f},
                      {"WinScreen", "Idle", TransitionCondition::AtEnd, "", 0}};
    a->Play("Idle");
    return a;
  }
  EventCounter* counter_ = nullptr;
};

TEST_F(Animators, PlayingAStateRunsItsEventAndPopIn) {
  Animator* a = Make();
  Time::SetTimeScale(0);  // the win screen plays while the game is paused
  ASSERT_TRUE(a->Play("WinScreen"));
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.0f);
  // 10 steps reach 0.2 s, short of the event at 0.25 s. The next 5 reach 0.3 s and pass it, and
  // the last 20 run beyond the 0.5 s length.
  Frames(10, 0.02f);
  EXPECT_EQ(counter_->money, 0);
  EXPECT_GT(a->transform().localScale().x, 1.0f);  // overshooting
  Frames(5, 0.02f);
  EXPECT_EQ(counter_->money, 1);
  Frames(20, 0.02f);
  EXPECT_EQ(counter_->money, 1);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.0f);
  Frames(1);
  EXPECT_EQ(a->currentState(), "Idle");  // AtEnd transition
  Time::SetTimeScale(1);
  EXPECT_FALSE(a->Play("NoSuchState"));
  EXPECT_EQ(a->currentState(), "Idle");
}

TEST_F(Animators, ParametersDriveTransitionsAndTriggersAreUsedUp) {
  Animator* a = Make();
  // The steering threshold is 0.1, so 0.05 stays in Idle and 0.5 moves on.
  a->SetFloat("steering", 0.05f);
  Frames(1);
  EXPECT_EQ(a->currentState(), "Idle");
  a->SetFloat("steering", 0.5f);
  Frames(1);
  EXPECT_EQ(a->currentState(), "Steer");
  // The Win transition starts at Any, so it also fires from Steer.
  a->SetTrigger("Win");
  Frames(1);
  EXPECT_EQ(a->currentState(), "WinScreen");
  Frames(1);
  EXPECT_EQ(a->currentState(), "WinScreen");  // the trigger was consumed
  a->SetBool("danger", true);
  a->SetInteger("gear", 3);
  EXPECT_TRUE(a->GetBool("danger"));
  EXPECT_EQ(a->GetInteger("gear"), 3);
  EXPECT_FALSE(a->GetBool("unset"));
}

TEST_F(Animators, LoopingStateFiresItsEventEveryLap) {
  Animator* a = Make();
  a->states[0].events = {{0.5f, "AE_ShowMoney"}};
  a->Play("Idle");
  Frames(130, 0.02f);  // 2.6 laps of 1 s: events at 0.5, 1.5 and 2.5
  EXPECT_EQ(counter_->money, 3);
  // The time wraps at the end of a lap: 2.6 s less two laps of 1 s.
  EXPECT_NEAR(a->stateTime(), 0.6f, 1e-3);
}

}  // namespace test
}  // namespace taiga
