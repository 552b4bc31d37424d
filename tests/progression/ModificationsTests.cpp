#include "progression/LevelFixture.h"
#include "progression/garage/Modifications.h"

namespace taiga::test {
namespace {

class ModificationsTest : public LevelFixture {
 protected:
  /// Puts Modifications on both trucks and lets their first frame run; returns the driven truck's.
  Modifications* Apply() {
    uaz_->object().AddComponent<Modifications>();
    zil_->object().AddComponent<Modifications>();
    Frames(1);
    return gm_->playerTransform ? gm_->playerTransform->object().GetComponent<Modifications>() : nullptr;
  }
};

// Torque 3000 N m and brake 4000 N m are the controller's defaults; each level adds 5 % of them.
TEST_F(ModificationsTest, TheDrivenTrucksLevelsOfTheModeApply) {
  struct Case { GameRegime mode; int engine, brake, steer; float torque, brakeTorque, steerHelper; };
  for (Case c : {Case{GameRegime::Career, 11, 3, 5, 3000 * 1.55f, 4000 * 1.15f, 0.5f},
                 Case{GameRegime::Story, 1, 1, 1, 3000 * 1.05f, 4000 * 1.05f, 0.1f},
                 Case{GameRegime::Story, 4, 2, 11, 3000 * 1.2f, 4000 * 1.1f, 1.1f}}) {
    PlayerData::ResetProcessState();
    profile_ = &MakeProfile();
    PlayerData::SetGameRegime(c.mode);
    PlayerCar* zil = profile_->GetCarOfType(CarType::Zil);
    zil->current = true;  // the Career truck; Story levels play the mission's, also the Zil
    zil->SetEngineUpgrade(c.mode, c.engine);
    zil->SetBrakeUpgrade(c.mode, c.brake);
    zil->SetSteerUpgrade(c.mode, c.steer);
    // The other mode and the first truck (the save's currentCar 0) carry other levels that must not apply.
    const GameRegime other = c.mode == GameRegime::Story ? GameRegime::Career : GameRegime::Story;
    zil->SetEngineUpgrade(other, 7);
    profile_->GetCarOfType(CarType::UAZ)->SetEngineUpgrade(c.mode, 9);
    StartLevel(c.mode, 1);
    ASSERT_EQ(gm_->playerCar.get(), zil_);
    Modifications* m = Apply();
    ASSERT_NE(m, nullptr);
    VdxCarControllerV2* vdx = Controller();
    EXPECT_FLOAT_EQ(vdx->engineTorque, c.torque) << c.engine;
    EXPECT_FLOAT_EQ(vdx->brake, c.brakeTorque) << c.brake;
    EXPECT_FLOAT_EQ(vdx->steerHelper, c.steerHelper) << c.steer;
    EXPECT_NEAR(m->engineModification, c.torque - 3000, 0.01f);
  }
}

TEST_F(ModificationsTest, AppliedOnceAndOnlyToTheTruckShown) {
  PlayerData::SetGameRegime(GameRegime::Career);
  profile_->GetCarOfType(CarType::UAZ)->current = true;
  StartLevel(GameRegime::Career, 1);
  Apply();
  Frames(3);
  EXPECT_FLOAT_EQ(uaz_->object().GetComponent<VdxCarControllerV2>()->engineTorque, 3000 * 1.05f);
  // The hidden Zil never had a first frame.
  EXPECT_FLOAT_EQ(zil_->object().GetComponent<VdxCarControllerV2>()->engineTorque, 3000);
}

TEST_F(ModificationsTest, NoProfileTruckLeavesTheControllerAlone) {
  StartLevel(GameRegime::Career, 1);  // no current truck: the level shows none
  SceneObject* loose = Make("Loose");
  auto* vdx = loose->AddComponent<VdxCarControllerV2>();
  loose->AddComponent<Modifications>();
  Frames(1);
  EXPECT_FLOAT_EQ(vdx->engineTorque, 3000);
  EXPECT_FLOAT_EQ(vdx->steerHelper, 0.1f);
}

}  // namespace
}  // namespace taiga::test
