#include "progression/garage/UpgradeController.h"
#include "progression/menu/MenuFixture.h"

namespace taiga::test {
namespace {

// The upgrade screen of a Story level played with the UAZ (level 1).
class Upgrades : public MenuFixture {
 protected:
  UpgradeController& OpenStoryUpgrades() {
    OpenLevels("Story");
    Click("MenuCanvas/Levels/Grid/Level1");
    Click("MenuCanvas/Garage/UpgradesButton");
    EXPECT_EQ(Screen(), "Upgrades");
    return *engine_->FindObjectOfType<UpgradeController>();
  }
  PlayerCar& uaz() { return *profile().GetCarOfType(CarType::UAZ); }
};

TEST_F(Upgrades, EngineAtTenCosts30000AndTheTopLevelBuysNothing) {
  uaz().engineUpgradeStory = 10;
  UpgradeController& panel = OpenStoryUpgrades();
  PlayerData::SetGold(70000);
  panel.UpdateValues();
  EXPECT_EQ(Text("MenuCanvas/Upgrades/EngineRow/Price"), "30000");
  Click("MenuCanvas/Upgrades/EngineRow/BuyButton");
  EXPECT_EQ(uaz().engineUpgradeStory, 11);
  EXPECT_EQ(PlayerData::Gold(), 40000);
  EXPECT_EQ(Text("MenuCanvas/Upgrades/EngineRow/Price"), "30000");  // the last entry, only shown
  EXPECT_EQ(Text("MenuCanvas/Upgrades/EngineRow/Level"), "LEVEL 11");
  EXPECT_FALSE(panel.engineButton->interactable);
  panel.UpgradeEngine();  // a direct call changes nothing either
  EXPECT_EQ(uaz().engineUpgradeStory, 11);
  EXPECT_EQ(PlayerData::Gold(), 40000);
  // Story upgrades leave the Career levels alone.
  EXPECT_EQ(uaz().engineUpgradeCareer, 1);
  // Saved at once.
  Restart();
  EXPECT_EQ(profile().GetCarOfType(CarType::UAZ)->engineUpgradeStory, 11);
  EXPECT_EQ(PlayerData::Gold(), 40000);
}

TEST_F(Upgrades, AllThreeKindsFromOneToTheTopCost345000) {
  UpgradeController& panel = OpenStoryUpgrades();
  PlayerData::SetGold(400000);
  for (int i = 0; i < 12; ++i) {  // one more round than there are levels
    panel.UpgradeEngine();
    panel.UpgradeBreaks();
    panel.UpgradeSteering();
  }
  EXPECT_EQ(400000 - PlayerData::Gold(), 345000);
  EXPECT_EQ(uaz().engineUpgradeStory, 11);
  EXPECT_EQ(uaz().brakeUpgradeStory, 11);
  EXPECT_EQ(uaz().steerUpgradeStory, 11);
}

TEST_F(Upgrades, TooLittleMoneyBuysNothing) {
  UpgradeController& panel = OpenStoryUpgrades();
  PlayerData::SetGold(999);
  panel.UpgradeBreaks();
  EXPECT_EQ(uaz().brakeUpgradeStory, 1);
  EXPECT_EQ(PlayerData::Gold(), 999);
}

// In Story mode the screen shows the level's truck through its own camera and offers GO; in Career the
// current truck, the garage's way back and no GO.
TEST_F(Upgrades, ModeDecidesTruckCameraAndButtons) {
  UpgradeController& panel = OpenStoryUpgrades();
  EXPECT_TRUE(panel.go->object().activeSelf());
  EXPECT_TRUE(panel.missionButton->activeSelf());
  EXPECT_FALSE(panel.garageButton->activeSelf());
  EXPECT_TRUE(panel.uazCamera->activeSelf());
  EXPECT_FALSE(panel.zilCamera->activeSelf());
  EXPECT_EQ(panel.car(), &uaz());
  Click("MenuCanvas/Upgrades/MissionButton");
  Click("MenuCanvas/Levels/BackButton");
  Click("MenuCanvas/Mode/CareerButton");
  Click("MenuCanvas/Levels/Grid/Level1");
  Click("MenuCanvas/Garage/UpgradesButton");
  EXPECT_FALSE(panel.go->object().activeSelf());
  EXPECT_TRUE(panel.garageButton->activeSelf());
  EXPECT_FALSE(panel.missionButton->activeSelf());
  EXPECT_EQ(panel.car(), profile().GetCurrentCar());
}

}  // namespace
}  // namespace taiga::test
