#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Overlay.h"
#include "support/EngineFixture.h"

namespace taiga::test {

using AdStandIn = EngineFixture;

TEST_F(AdStandIn, RequestsAreLoggedAndRewardedVideosCallBack) {
  AdNetwork& ads = engine().System<AdNetwork>();
  std::vector<bool> rewards;
  ads.ShowInterstitial(0.5f);
  ads.ShowRatePrompt();
  ads.ShowRewardedVideo([&](bool earned) { rewards.push_back(earned); });
  ads.RateGame();
  ads.MoreGames();
  EXPECT_EQ(ads.requests(), (std::vector<std::string>{"interstitial 0.5", "rate prompt", "rewarded", "rate", "more games"}));
  Frames(30);  // the rate prompt shows first (no delay), the rewarded video after it
  EXPECT_TRUE(ads.isShowing());
  Frames(600);
  EXPECT_EQ(rewards, std::vector<bool>{true});
  EXPECT_FALSE(ads.isShowing());
  ads.rewardEarned = false;
  ads.ShowRewardedVideo([&](bool earned) { rewards.push_back(earned); });
  Frames(200);
  EXPECT_EQ(rewards, (std::vector<bool>{true, false}));
}

// A win asks for four interstitials and its pause for one more: one placeholder plays, all five are listed.
TEST_F(AdStandIn, InterstitialsAskedForWhileOneIsWaitingOrShowingJoinIt) {
  AdNetwork& ads = engine().System<AdNetwork>();
  for (int i = 0; i < 4; ++i) ads.ShowInterstitial(0.5f);
  Frames(60);  // 1 s: the first shows
  ASSERT_TRUE(ads.isShowing());
  ads.ShowInterstitial(0.5f);  // while it shows
  Frames(120);  // it ended 2 s after it began, at 2.5 s; nothing follows
  EXPECT_FALSE(ads.isShowing());
  Frames(120);
  EXPECT_FALSE(ads.isShowing());
  EXPECT_EQ(ads.requests().size(), 5u);
  ads.ShowInterstitial(0.0f);  // a later request shows again
  Frames(2);
  EXPECT_TRUE(ads.isShowing());
}

TEST_F(AdStandIn, DevelopmentPanelShowsAndATapClosesItWithoutReward) {
  EngineConfig config;
  config.headless = true;
  config.development = true;
  engine_ = std::make_unique<Engine>(config);
  AdNetwork& ads = engine().System<AdNetwork>();
  std::vector<bool> rewards;
  ads.ShowRewardedVideo([&](bool earned) { rewards.push_back(earned); });
  Frames(2);
  ASSERT_EQ(Overlay::items().size(), 1u);
  EXPECT_EQ(Overlay::items()[0].kind, "button");
  InputSystem& input = engine().System<InputSystem>();
  input.FeedPointer(1, InputEvent::Phase::Down, {640, 360});
  Frames(1);
  input.FeedPointer(1, InputEvent::Phase::Up, {640, 360});
  Frames(1);
  EXPECT_EQ(rewards, std::vector<bool>{false});
  EXPECT_FALSE(ads.isShowing());
}

}  // namespace taiga::test
