/*
 * Walks the menu as a player would, from title to level list to garage, and checks both what the
 * screen shows and what the profile holds. Progress and money are static members of PlayerData, so
 * tests set them directly and then open the screen that reads them. Whatever must outlast the
 * program is checked after a new Start over the same data folder.
 */
#include "progression/menu/MenuFixture.h"
#include "platform/services/AdNetwork.h"

namespace taiga::test {
namespace {

using Menu = MenuFixture;

TEST_F(Menu, SteeringChoiceOnTheFirstVisitOnly) {
  Click("MenuCanvas/Title/PlayButton");
  EXPECT_EQ(Screen(), "Steering");
  Click("MenuCanvas/Steering/WheelButton");
  EXPECT_EQ(Screen(), "Mode");
  EXPECT_EQ(PlayerData::steeringType, 1);
  // The restart clears the process state, so the steering type found afterwards has to come from
  // the saved data.
  Restart();
  Click("MenuCanvas/Title/PlayButton");
  EXPECT_EQ(Screen(), "Mode");
  EXPECT_EQ(PlayerData::steeringType, 1);
}

TEST_F(Menu, StoryListOpensUpToTheHighestLevel) {
  PlayerData::highestLevelStory = 3;
  profile().SaveData();
  OpenLevels("Story");
  EXPECT_EQ(Screen(), "Levels");
  for (int n = 1; n <= 30; ++n) {
    // With 3 as the highest level, 1 to 3 can be clicked and show their number, while 4 to 30 show
    // the lock instead.
    const bool open = n <= 3;
    EXPECT_EQ(LevelButton(n).interactable, open) << n;
    EXPECT_EQ(Locked(n), !open) << n;
    EXPECT_EQ(LevelButton(n).GetComponentInChildren<UiText>(true)->enabled(), open) << n;
    // Just the highest level carries the "opened" sprite; the other buttons have a sprite with no
    // name.
    EXPECT_EQ(LevelButton(n).GetComponent<UiImage>()->sprite.name, n == 3 ? menu().lvl_opened.name : "") << n;
  }
}

// Opening the list raises a stored 0 to 1 in the profile itself, so a player always has one level
// to enter.
TEST_F(Menu, CareerListStoredAtZeroOpensLevelOne) {
  PlayerData::highestLevelCareer = 0;
  OpenLevels("Career");
  EXPECT_TRUE(LevelButton(1).interactable);
  EXPECT_FALSE(Locked(1));
  EXPECT_FALSE(LevelButton(2).interactable);
  EXPECT_EQ(PlayerData::highestLevelCareer, 1);
  EXPECT_EQ(LevelButton(1).GetComponent<UiImage>()->sprite.name, menu().lvl_opened.name);
}

TEST_F(Menu, DevelopmentBuildOpensAllThirtyButMarksOnlyTheHighest) {
  Restart(true);
  // Set after the restart, since Start resets the profile's process state.
  PlayerData::highestLevelStory = 2;
  OpenLevels("Story");
  for (int n = 1; n <= 30; ++n) {
    EXPECT_TRUE(LevelButton(n).interactable) << n;
    EXPECT_FALSE(Locked(n)) << n;
    EXPECT_EQ(LevelButton(n).GetComponent<UiImage>()->sprite.name, n == 2 ? menu().lvl_opened.name : "") << n;
  }
}

TEST_F(Menu, StoryLevelTenShowsTheZilWithoutTheShop) {
  PlayerData::highestLevelStory = 10;
  OpenLevels("Story");
  Click("MenuCanvas/Levels/Grid/Level10");
  EXPECT_EQ(Screen(), "Garage");
  // Story picks the truck by level; the Zil is entry 1 of CarList, and it alone of the first two
  // stands visible.
  EXPECT_EQ(menu().carType, CarType::Zil);
  EXPECT_EQ(garage().numberCar, 1);
  EXPECT_TRUE(garage().CarList[1]->activeSelf());
  EXPECT_FALSE(garage().CarList[0]->activeSelf());
  EXPECT_FALSE(engine_->FindIncludingInactive("MenuCanvas/Garage/Shop")->activeSelf());
  // The trailing spaces belong to the label and must match exactly.
  EXPECT_EQ(Text("MenuCanvas/Garage/BuyButton/Cost"), "GO     ");  // Story: no purchase
  EXPECT_TRUE(profile().GetCarOfType(CarType::Zil)->current);
  EXPECT_FALSE(engine_->FindIncludingInactive("MenuCanvas/Garage/CheatButton")->activeSelf());
}

TEST_F(Menu, NewCareerProfileShopsWithPricesArrowsAndTooLittleMoney) {
  OpenLevels("Career");
  Click("MenuCanvas/Levels/Grid/Level1");
  EXPECT_TRUE(engine_->FindIncludingInactive("MenuCanvas/Garage/Shop")->activeSelf());
  EXPECT_EQ(garage().numberCar, 0);
  EXPECT_EQ(Text("MenuCanvas/Garage/BuyButton/Cost"), "GO     ");
  EXPECT_FALSE(garage().CoinSpriteImage->enabled());
  EXPECT_FALSE(garage().LeftButton->interactable);
  EXPECT_TRUE(garage().RightButton->interactable);
  Click("MenuCanvas/Garage/Shop/RightButton");
  // The Zil costs 20000 against the 1500 of a new profile, so the click on BuyButton below must
  // change neither money nor scene.
  EXPECT_EQ(Text("MenuCanvas/Garage/BuyButton/Cost"), "20000");
  EXPECT_TRUE(garage().CoinSpriteImage->enabled());
  Click("MenuCanvas/Garage/BuyButton");  // 1500 money: nothing happens
  EXPECT_FALSE(profile().GetCarOfType(CarType::Zil)->bought);
  EXPECT_EQ(PlayerData::Gold(), 1500);
  EXPECT_EQ(engine_->sceneName(), "menu");
  // Three more steps go from truck 1 to truck 4, the last one, where the right arrow switches off.
  for (int i = 0; i < 3; ++i) Click("MenuCanvas/Garage/Shop/RightButton");
  EXPECT_EQ(garage().numberCar, 4);
  EXPECT_FALSE(garage().RightButton->interactable);
  EXPECT_TRUE(garage().LeftButton->interactable);
}

// The garage's arrows step from the truck on the stand, also the first time the garage opens.
TEST_F(Menu, ArrowsStepFromTheCurrentTruckOnTheFirstOpening) {
  // Marked before the garage first opens, so the garage has to take its starting index from the
  // profile and not from 0.
  profile().GetCarOfType(CarType::Maz)->current = true;
  OpenLevels("Career");
  Click("MenuCanvas/Levels/Grid/Level1");
  Frames(2);
  EXPECT_EQ(garage().numberCar, 4);  // the Maz, marked current, is shown
  EXPECT_TRUE(garage().CarList[4]->activeSelf());
  Click("MenuCanvas/Garage/Shop/LeftButton");
  EXPECT_EQ(garage().numberCar, 3);
  // Stepping also moves the current mark in the profile: 4 is the Maz, 3 the Kraz.
  EXPECT_TRUE(profile().GetCarOfType(CarType::Kraz)->current);
}

// The purchase is saved at once: a second run of the program (after a kill, nothing saved on quit)
// still owns the truck.
TEST_F(Menu, PurchaseIsSavedAtOnce) {
  OpenLevels("Career");
  Click("MenuCanvas/Levels/Grid/Level1");
  // 25000 less the price of 20000 leaves the 5000 expected below.
  PlayerData::SetGold(25000);
  Click("MenuCanvas/Garage/Shop/RightButton");
  Click("MenuCanvas/Garage/BuyButton");
  EXPECT_TRUE(profile().GetCarOfType(CarType::Zil)->bought);
  EXPECT_EQ(PlayerData::Gold(), 5000);
  EXPECT_EQ(Text("MenuCanvas/Garage/Money/MoneyText"), "5000");
  // Stop is spelled out here without its quit notification, because a save made on quit would hide
  // a purchase that was not saved at once.
  engine_.reset();  // killed: no quit hook, no save
  PlayerData::ResetProcessState();
  SettingsStore::Instance().Close();
  Start();
  EXPECT_TRUE(profile().GetCarOfType(CarType::Zil)->bought);
  EXPECT_EQ(PlayerData::Gold(), 5000);
}

// ClearData alone is not enough to see the new profile; LoadData then finds nothing stored and
// falls back to the starting 1500, not the saved 9000.
TEST_F(Menu, ClearDataThenLoadStartsANewProfile) {
  PlayerData::SetGold(9000);
  profile().SaveData();
  menu().ClearData();
  profile().LoadData();
  EXPECT_EQ(PlayerData::Gold(), 1500);
}

TEST_F(Menu, RewardedVideoPaysOnlyWithTheReward) {
  OpenLevels("Career");
  Click("MenuCanvas/Levels/Grid/Level1");
  AdNetwork& ads = engine_->System<AdNetwork>();
  for (bool earned : {false, true}) {
    // Read anew in each round, so the check is on what this one video paid.
    const int before = PlayerData::Gold();
    ads.rewardEarned = earned;
    Click("MenuCanvas/Garage/Shop/AdButton");
    // Runs half a second past the length of the video, at 60 frames a second, so that it has ended
    // before the money is checked.
    Frames(int(60 * (AdNetwork::kShowSeconds + 0.5f)));
    EXPECT_EQ(PlayerData::Gold(), before + (earned ? 1000 : 0)) << earned;
  }
}

// Worked through: 80 + 1 x 1.25 x 2 = 82.5 for speed, (1 + 1) x 1.25 = 2.5 and (4 + 1) x 2.5 =
// 12.5 for brakes, (5 + 1) x 2 = 12 for tires. Whole results print without a decimal point.
TEST_F(Menu, FigureTextsUseTheGeneralForm) {
  // SpeedList[n] + engine level x K x 2, (brake level + 1) x K, (steer level + 1) x K.
  EXPECT_EQ(GarageMenu::SpeedFigure(80, 1, 1.25f), "SPEED: 82.5");
  EXPECT_EQ(GarageMenu::BrakesFigure(1, 1.25f), "BREAKS: 2.5");
  EXPECT_EQ(GarageMenu::TiresFigure(5, 2), "TIRES 12");
  EXPECT_EQ(GarageMenu::BrakesFigure(4, 2.5f), "BREAKS: 12.5");
}

}  // namespace
}  // namespace taiga::test
