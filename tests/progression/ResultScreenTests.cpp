/*
 * Checks the money counter of the result screen and the popup shown during a level, by stepping
 * the engine a set number of frames and reading back text, position and transparency.
 */
#include "progression/level/InGamePopup.h"
#include "progression/LevelFixture.h"
#include "world/MonoPull.h"

namespace taiga::test {
namespace {

TEST(InGamePopupAlpha, OpaqueThenLinearFade) {
  struct Case { float t, ttl, fade, alpha; };
  for (Case c : {Case{0.5f, 2, 1, 1}, Case{1.0f, 2, 1, 1}, Case{1.5f, 2, 1, 0.5f}, Case{2.0f, 2, 1, 0},
                 Case{0.0f, 0.5f, 1, 0.5f}})
    EXPECT_FLOAT_EQ(InGamePopup::AlphaAt(c.t, c.ttl, c.fade), c.alpha) << c.t << " " << c.ttl;
}

class ResultScreenTest : public LevelFixture {};

TEST_F(ResultScreenTest, CountUpRunsWhilePausedAndNeverPassesTheReward) {
  StartLevel(GameRegime::Story, 1);
  // With game time stopped, the count can advance only on unscaled time. The 80 frames of 1/60 s
  // give it about 1.33 s to finish.
  Time::SetTimeScale(0);
  gm_->winMenu->Show(999);
  EXPECT_EQ(winMoney_->text, "0");
  int last = 0;
  for (int i = 0; i < 80; ++i) {
    Frames(1, 1.0f / 60.0f);
    const int shown = std::stoi(winMoney_->text);
    EXPECT_LE(shown, 999);
    EXPECT_GE(shown, last);
    last = shown;
  }
  EXPECT_EQ(winMoney_->text, "999");
}

TEST_F(ResultScreenTest, ZeroRewardShowsZero) {
  StartLevel(GameRegime::Story, 1);
  gm_->winMenu->Show(0);
  Frames(70);
  EXPECT_EQ(winMoney_->text, "0");
}

TEST_F(ResultScreenTest, PopupComesFromThePoolAndReturnsAfterItsLifetime) {
  engine().BeginBatch();
  SceneObject* poolObj = Make("Pool");
  // The category's name is the key under which the pool's hash is read below.
  SceneObject* category = Make("Popup", poolObj);
  SceneObject* templ = Make("PopupTemplate", category);
  auto* popup = templ->AddComponent<InGamePopup>();
  popup->TTL = 1;
  popup->speed = 2;
  popup->text = templ->AddComponent<TextMesh>();
  templ->SetActive(false);
  engine().EndBatch();
  StartLevel(GameRegime::Story, 1);
  gm_->pull = poolObj->AddComponent<MonoPull>();
  gm_->pull->Init();
  gm_->Popup("-30 sec");
  ASSERT_EQ(gm_->pull->hash["Popup"].size(), 1u);
  SceneObject* shown = gm_->pull->hash["Popup"][0]->obj;
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(shown->GetComponent<TextMesh>()->text, "-30 sec");
  EXPECT_NEAR(shown->transform().position().y, 0.2f, 0.05f);  // 0.2 above the truck at y = 0, one step risen
  // Two steps of 0.25 s at speed 2 add 1 to the starting 0.2, so y comes near 1.2 and the limit of
  // 0.9 leaves some slack.
  Frames(2, 0.25f);
  EXPECT_GT(shown->transform().position().y, 0.9f);  // rising at 2 m/s
  EXPECT_NEAR(shown->GetComponent<TextMesh>()->color().a, 0.5f, 0.02f);  // 1 s lifetime, all fade
  // The age is now about 1.25 s, past the 1 s lifetime, so the object is hidden and its pool entry
  // is free for reuse.
  Frames(3, 0.25f);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_FALSE(gm_->pull->hash["Popup"][0]->active);
}

}  // namespace
}  // namespace taiga::test
