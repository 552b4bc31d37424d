/*
 * Checks three level components that decide at start-up what is visible: a per-level object
 * switch, development labels and a mission giver. Each test sets the mode, level or truck in the
 * profile first and fills the component's fields inside a batch. One frame then runs before the
 * active flags and texts are read.
 */
#include "progression/ProfileFixture.h"
#include "progression/level/SetObjActiveOnLevel.h"
#include "progression/level/TaskGiver.h"
#include "progression/level/TestUI.h"

namespace taiga::test {
namespace {

class LevelObjectsTest : public ProfileFixture {
 protected:
  SceneObject* Make(const std::string& name, bool active = true) {
    SceneObject* o = engine().CreateObject(name);
    o->SetActive(active);
    return o;
  }
};

TEST_F(LevelObjectsTest, LevelObjectsSwitchOnlyInTheirMode) {
  struct Case { GameRegime regime; bool storySwitch; bool acts; };
  // A switch acts only when its story flag matches the mode: Story with true and Career with false
  // act, the two mixed pairs do not.
  for (Case c : {Case{GameRegime::Story, true, true}, Case{GameRegime::Career, true, false},
                 Case{GameRegime::Career, false, true}, Case{GameRegime::Story, false, false}}) {
    PlayerData::SetGameRegime(c.regime);
    PlayerData::missionLevel = 1;
    SceneObject* bridge = Make("Bridge", false);
    SceneObject* rock = Make("Rock");
    engine().BeginBatch();
    auto* sw = Make("Switch")->AddComponent<SetObjActiveOnLevel>();
    sw->story = c.storySwitch;
    // The lists are indexed by level, so level 1 uses entry 1. Entry 0 stays null here and empty
    // in setInactiveObj.
    sw->setActiveObj = {nullptr, bridge};
    sw->setInactiveObj.resize(2);
    sw->setInactiveObj[1].objects = {rock};
    engine().EndBatch();
    Frames(1);
    EXPECT_EQ(bridge->activeSelf(), c.acts);
    // When the switch does not act, both objects keep their initial state: bridge off, rock on.
    EXPECT_EQ(rock->activeSelf(), !c.acts);
  }
}

TEST_F(LevelObjectsTest, DevelopmentLabelsOnlyInDevelopmentBuilds) {
  for (bool development : {false, true}) {
    EngineConfig config;
    config.headless = true;
    config.development = development;
    // The development flag is part of the engine's configuration, so each pass replaces the engine
    // before it creates objects.
    engine_ = std::make_unique<Engine>(config);
    PlayerData::SetGameRegime(GameRegime::Career);
    PlayerData::missionLevel = 7;
    engine().BeginBatch();
    auto* ui = Make("TestUI")->AddComponent<TestUI>();
    // The label starts hidden, so finding it active shows that TestUI switched it on.
    ui->lvl = Make("Lvl", false)->AddComponent<UiText>();
    ui->regime = Make("Regime", false)->AddComponent<UiText>();
    ui->lvl->text = "scene text";
    engine().EndBatch();
    Frames(1);
    EXPECT_EQ(ui->lvl->object().activeSelf(), development);
    EXPECT_EQ(ui->lvl->text, development ? "LEVEL:7" : "scene text");
    if (development) {
      EXPECT_EQ(ui->regime->text, "REGIME:Career");
    }
  }
}

TEST_F(LevelObjectsTest, TaskGiverHidesForAnotherTruck) {
  PlayerData& profile = MakeProfile();
  profile.GetCarOfType(CarType::Ural)->current = true;
  engine().BeginBatch();
  auto* uralGiver = Make("UralGiver")->AddComponent<TaskGiver>();
  uralGiver->task.carType = CarType::Ural;
  auto* uazGiver = Make("UazGiver")->AddComponent<TaskGiver>();
  uazGiver->task.carType = CarType::UAZ;
  engine().EndBatch();
  Frames(1);
  EXPECT_TRUE(uralGiver->object().activeSelf());
  EXPECT_FALSE(uazGiver->object().activeSelf());
}

}  // namespace
}  // namespace taiga::test
