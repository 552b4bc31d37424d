#include "equipment/LoggingTruckManipulator.h"
#include "equipment/LoggingTruckModification.h"
#include "equipment/TimberTruckManipulator.h"
#include "equipment/TimberTruckModification.h"
#include "progression/LevelFixture.h"
#include "progression/garage/Modifications.h"

namespace taiga::test {
namespace {

class CraneModification : public LevelFixture {
 protected:
  /// The Zil as a crane truck: its plain Modifications, the crane's upgrade applier, a crane under it.
  template <class Applier, class Crane>
  Crane* Upgrade(int steerLevel) {
    PlayerData::SetGameRegime(GameRegime::Story);
    profile_->GetCarOfType(CarType::Zil)->SetSteerUpgrade(GameRegime::Story, steerLevel);
    profile_->GetCarOfType(CarType::Zil)->SetEngineUpgrade(GameRegime::Story, 1);
    StartLevel(GameRegime::Story, 1);
    SceneObject& truck = zil_->object();
    truck.AddComponent<Modifications>();
    truck.AddComponent<Applier>();
    auto* crane = engine().CreateObject("Crane", &truck.transform())->AddComponent<Crane>();
    crane->sensitivity = 1;
    Frames(2);
    return crane;
  }
};

// Steering level 5: steerModification 0.5, a fifth of it goes to the crane; the truck's steering help
// stays as its content set it, and the engine grows once (level 1: 5 %).
TEST_F(CraneModification, SteeringUpgradeSpeedsUpTheCraneInsteadOfTheSteering) {
  auto* crane = Upgrade<LoggingTruckModification, LoggingTruckManipulator>(5);
  EXPECT_NEAR(crane->sensitivity, 1.1f, 1e-5f);
  VdxCarControllerV2* vdx = zil_->object().GetComponent<VdxCarControllerV2>();
  EXPECT_FLOAT_EQ(vdx->steerHelper, VdxCarControllerV2().steerHelper);
  EXPECT_FLOAT_EQ(vdx->engineTorque, 3000 * 1.05f);
}

TEST_F(CraneModification, TimberTruckSameWay) {
  auto* crane = Upgrade<TimberTruckModification, TimberTruckManipulator>(11);
  EXPECT_NEAR(crane->sensitivity, 1 + 1.1f / 5, 1e-5f);
}

}  // namespace
}  // namespace taiga::test
