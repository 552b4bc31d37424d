/*
 * Runs GameManager through levels that LevelFixture builds, covering truck choice, winning and
 * losing, moving between levels, gearbox switches and steering. A test prepares the profile or the
 * PlayerData statics, calls StartLevel, then calls the manager or the task controller and reads
 * back the trucks, the GUI, the time scale and sometimes the save file. PlayerData is shared by
 * the process and carries over between levels, so loops set what they depend on in each pass.
 * Several tests start mission 1 and overwrite missionLevel afterwards, which changes the level
 * number without needing a mission for it.
 */
#include "progression/LevelFixture.h"
#include "progression/profile/SaveFile.h"

namespace taiga::test {
namespace {

class GameManagerTest : public LevelFixture {};

TEST_F(GameManagerTest, StoryLevelShowsTheMissionTruckAtTheStart) {
  StartLevel(GameRegime::Story, 1);
  EXPECT_EQ(gm_->playerCar.get(), zil_);
  EXPECT_TRUE(zil_->view->activeSelf());
  EXPECT_FALSE(uaz_->view->activeSelf());
  // playerTransform belongs to the CarView itself, not to its view, which is the part switched on
  // and off.
  EXPECT_EQ(gm_->playerTransform.get(), &zil_->transform());
  EXPECT_EQ(zil_->transform().position(), Vector3(10, 0, 20));
  EXPECT_EQ(label_->text, "Mission 1");
  EXPECT_EQ(gm_->moneyText->text, "1500");
  // Dirt particles: every child of "DirtParticles" but the last.
  Transform* dirt = zil_->transform().Find("DirtParticles");
  EXPECT_TRUE(dirt->GetChild(0)->object().activeSelf());
  EXPECT_TRUE(dirt->GetChild(1)->object().activeSelf());
  EXPECT_FALSE(dirt->GetChild(2)->object().activeSelf());
}

// The current flag in the profile decides the truck here, where the Story test above gets the
// mission's Zil without setting it.
TEST_F(GameManagerTest, CareerLevelShowsTheProfilesCurrentTruck) {
  profile_->GetCarOfType(CarType::UAZ)->current = true;
  StartLevel(GameRegime::Career, 2);
  EXPECT_EQ(gm_->playerCar.get(), uaz_);
  EXPECT_FALSE(zil_->view->activeSelf());
  // The controller has its own enabled flag, checked apart from the view's active state, so a
  // truck not in use must have both off.
  EXPECT_FALSE(zil_->view->GetComponent<VdxCarControllerV2>()->enabled());
  EXPECT_TRUE(uaz_->view->GetComponent<VdxCarControllerV2>()->enabled());
}

// Equipment variants: a second Zil named "BarrelTruck" and a Ural named "LoggingTruck" in the level. The
// Story truck keeps its type whatever the variant names; Career lends the named truck for the job.
TEST_F(GameManagerTest, LevelPicksTheVariantOfItsTruck) {
  struct Case { GameRegime mode; std::string variant; std::string expect; };
  for (const Case& c : {Case{GameRegime::Story, "", "TruckZil"}, Case{GameRegime::Story, "BarrelTruck", "BarrelTruck"},
                        Case{GameRegime::Story, "LoggingTruck", "TruckZil"}, Case{GameRegime::Story, "Nothing", "TruckZil"},
                        Case{GameRegime::Career, "", "TruckUAZ"}, Case{GameRegime::Career, "LoggingTruck", "LoggingTruck"},
                        Case{GameRegime::Career, "Nothing", "TruckUAZ"}}) {
    profile_->GetCarOfType(CarType::UAZ)->current = true;
    // The callback changes the trucks and the task tables before the manager makes its choice, so
    // both the new car list and the variant count for this start.
    StartLevel(c.mode, 1, [&](TaskController& t) {
      CarView* barrels = MakeTruck(CarType::Zil);
      barrels->object().name = "BarrelTruck";
      CarView* logging = MakeTruck(CarType::Ural);
      logging->object().name = "LoggingTruck";
      gm_->cars = {uaz_, zil_, barrels, logging};
      // The variant goes into both modes' tables, so one callback serves Story and Career cases
      // alike.
      t.story[1].carVariant = t.career[1].carVariant = c.variant;
    });
    ASSERT_TRUE(gm_->playerCar) << c.variant;
    EXPECT_EQ(gm_->playerCar->name(), c.expect) << c.variant;
    EXPECT_TRUE(gm_->playerCar->view->activeSelf()) << c.variant;
    EXPECT_EQ(gm_->playerTransform->position(), Vector3(10, 0, 20)) << c.variant;
    // Exactly one truck may be visible, including when two of the same type are in the list.
    for (const Ref<CarView>& car : gm_->cars) {
      if (car == gm_->playerCar) continue;
      EXPECT_FALSE(car->view->activeSelf()) << c.variant << " " << car->name();
    }
  }
}

// Only actionRequired differs between the cases, and the same Zil carries both kinds of load, so
// each start must show the right one and hide the other.
TEST_F(GameManagerTest, CargoMissionsLoadTheTruck) {
  struct Case { ItemType action; bool logs; bool barrels; };
  for (Case c : {Case{ItemType::LogDelivery, true, false}, Case{ItemType::BarrelDelivery, false, true},
                 Case{ItemType::Default, false, false}}) {
    StartLevel(GameRegime::Story, 1, [&](TaskController& t) { t.story[1].actionRequired = c.action; });
    EXPECT_EQ(zil_->logs->activeSelf(), c.logs);
    EXPECT_EQ(zil_->barrels->activeSelf(), c.barrels);
  }
}

// Winning the highest unlocked level opens the next: 1 gives 2 and 29 gives 30. At 30 the count
// stops, and replaying level 3 with 8 unlocked leaves 8. The reward is paid in all four cases.
TEST_F(GameManagerTest, WinPaysUnlocksAndSavesOnlyFromTheHighestLevel) {
  struct Case { int highest; int level; int expectHighest; };
  for (Case c : {Case{1, 1, 2}, Case{29, 29, 30}, Case{30, 30, 30}, Case{8, 3, 8}}) {
    PlayerData::highestLevelStory = c.highest;
    PlayerData::SetGold(1000);
    StartLevel(GameRegime::Story, 1);
    PlayerData::missionLevel = c.level;  // the table's own level numbers need not have missions
    tasks_->CompleteMission();
    EXPECT_EQ(PlayerData::highestLevelStory, c.expectHighest) << c.level;
    EXPECT_EQ(PlayerData::Gold(), 1000 + 200);  // the reward of mission 1, paid once
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(LevelReport::outcome(), "win");
    EXPECT_FALSE(gm_->commonGUI->activeSelf());
    EXPECT_TRUE(gm_->winMenu->object().activeSelf());
    // Wiping the statics before the store is reopened means the level and gold checked below can
    // only come from what the win saved.
    PlayerData::ResetProcessState();
    ReopenStore();
    profile_ = &MakeProfile();  // what was saved
    EXPECT_EQ(PlayerData::highestLevelStory, c.expectHighest);
    EXPECT_EQ(PlayerData::Gold(), 1200);
  }
}

TEST_F(GameManagerTest, RatingPromptOnLevelsOneThreeAndFive) {
  PlayerData::highestLevelStory = 10;
  // This is a reference to the network's growing request log, so it also shows requests made later
  // in the loop.
  const auto& requests = engine().System<AdNetwork>().requests();
  for (int level : {1, 2, 3, 4, 5, 6}) {
    StartLevel(GameRegime::Story, 1);
    PlayerData::missionLevel = level;
    // The log keeps entries from earlier passes and from StartLevel; only those after this index
    // belong to ShowWinMenu.
    const size_t before = requests.size();
    gm_->ShowWinMenu();
    // interstitial, rate prompt on levels 1, 3 and 5, then the pause's interstitial
    std::vector<std::string> asked(requests.begin() + long(before), requests.end());
    std::vector<std::string> expected = {"interstitial 0.5", "interstitial 0.5"};
    // Inserting at index 1 puts the prompt between the two interstitials, so level 3 expects three
    // entries and level 2 expects two.
    if (level == 1 || level == 3 || level == 5) expected.insert(expected.begin() + 1, "rate prompt");
    // Only the first entries are compared and later requests are ignored. The min keeps the end
    // iterator inside asked when fewer came than expected, which then fails as a mismatch.
    EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.begin() + long(std::min(asked.size(), expected.size()))),
              expected) << level;
  }
}

// At level 20 the next step is the menu and the level number stays. From level 1 it loads level 2,
// saves that number and sets time running again. The scene is read after one frame, since the
// change is not checked before then.
TEST_F(GameManagerTest, NextLevelStopsAtTwenty) {
  StartLevel(GameRegime::Story, 1);
  PlayerData::missionLevel = 20;
  gm_->NextLevel();
  Frames(1);
  EXPECT_EQ(engine().sceneName(), "menu");
  EXPECT_EQ(PlayerData::missionLevel, 20);

  StartLevel(GameRegime::Story, 1);
  Time::SetTimeScale(0);
  gm_->NextLevel();
  Frames(1);
  EXPECT_EQ(engine().sceneName(), "game");
  EXPECT_EQ(PlayerData::missionLevel, 2);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(SaveFile::Read(SavePath()).data.missionLevel, 2);
}

// The win screen leaves the game paused; "Last level" must start the highest unlocked level running, and
// keep it as the level when the new level reloads the saved profile.
TEST_F(GameManagerTest, LoadLastResumesTheTimeAndSavesTheHighestLevel) {
  StartLevel(GameRegime::Story, 2);
  PlayerData::highestLevelStory = 5;
  Time::SetTimeScale(0);
  gm_->LoadLast();
  Frames(1);
  EXPECT_EQ(engine().sceneName(), "game");
  EXPECT_EQ(PlayerData::missionLevel, 5);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(SaveFile::Read(SavePath()).data.missionLevel, 5);
}

TEST_F(GameManagerTest, LowGearTwiceRestoresTheGearbox) {
  StartLevel(GameRegime::Story, 1);
  VdxCarControllerV2* c = Controller();
  ASSERT_NE(c, nullptr);
  // Starting from gear 3 makes the drop to gear 0 visible.
  c->currentGear = 3;
  const float torque = c->engineTorque, speed = c->maxspeed;
  gm_->LowGear();
  EXPECT_EQ(c->currentGear, 0);
  EXPECT_FALSE(c->automaticGear);
  // Doubling and halving a float of ordinary size is exact, so these comparisons need no
  // tolerance.
  EXPECT_EQ(c->engineTorque, torque * 2);
  EXPECT_EQ(c->maxspeed, speed / 2);
  EXPECT_TRUE(gm_->lowOnButton->activeSelf());
  EXPECT_FALSE(gm_->lowOffButton->activeSelf());
  gm_->LowGear();
  EXPECT_EQ(c->engineTorque, torque);
  EXPECT_EQ(c->maxspeed, speed);
  EXPECT_TRUE(c->automaticGear);
  EXPECT_FALSE(gm_->lowOnButton->activeSelf());
}

// LowGear turns automaticGear off between the two DiffLock calls, and the second call turns it on
// again. Low gear itself stays on, so automaticGear cannot be used to tell whether low gear is
// engaged.
TEST_F(GameManagerTest, DiffLockOffMakesGearboxAutomaticDespiteLowGear) {
  StartLevel(GameRegime::Story, 1);
  VdxCarControllerV2* c = Controller();
  gm_->DiffLock();
  EXPECT_TRUE(c->difflock);
  gm_->LowGear();
  gm_->DiffLock();
  EXPECT_FALSE(c->difflock);
  EXPECT_TRUE(c->automaticGear);
  EXPECT_TRUE(gm_->lowGearOn());
}

TEST_F(GameManagerTest, SteeringSchemesSetTheTwoFlags) {
  struct Case { int scheme; bool wheel; bool tilt; };
  StartLevel(GameRegime::Story, 1);
  VdxCarControllerV2* c = Controller();
  c->steeringWheelControl = true;
  c->useAccelerometerForSteer = true;
  // The cases share one controller, so each starts from the flags the previous one left. Going
  // from scheme 1 to 2 flips both flags, which shows that each call writes both.
  for (Case k : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    gm_->SetStereringType(k.scheme);
    EXPECT_EQ(PlayerData::steeringType, k.scheme);
    EXPECT_EQ(c->steeringWheelControl, k.wheel) << k.scheme;
    EXPECT_EQ(c->useAccelerometerForSteer, k.tilt) << k.scheme;
  }
  // The file is read once, after the loop, so it must hold the last scheme set.
  EXPECT_EQ(SaveFile::Read(SavePath()).data.steeringType, 3);
}

// A second call leaves the lose screen and the paused time as they were, but is still counted in
// the report.
TEST_F(GameManagerTest, GameOverPausesShowsLoseScreenEveryCall) {
  StartLevel(GameRegime::Story, 1);
  gm_->GameOver();
  gm_->GameOver();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(gm_->lose_screen->activeSelf());
  EXPECT_FALSE(tasks_->gameGUI->activeSelf());
  EXPECT_EQ(LevelReport::outcome(), "lose");
  EXPECT_EQ(LevelReport::gameOverCalls(), 2);
}

TEST_F(GameManagerTest, MoneyLabelFollowsEveryGoldChange) {
  StartLevel(GameRegime::Story, 1);
  tasks_->AddGold(250);
  // The profile starts with 1500, so adding 250 gives 1750. The gold is added through the task
  // controller with no call to the manager and no frame in between, so the label must follow the
  // change at once.
  EXPECT_EQ(gm_->moneyText->text, "1750");
}

}  // namespace
}  // namespace taiga::test
