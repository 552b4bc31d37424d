#include "platform/input/InputSystem.h"
#include "platform/engine/RunReport.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelReport.h"
#include "progression/level/TaskController.h"
#include "progression/menu/MenuFixture.h"
#include "platform/engine/Json.h"
#include "platform/engine/RunReport.h"

namespace taiga::test {
namespace {

// The whole Career flow through the real scenes, by taps as a player or an input script makes them:
// title, steering, mode, level 1, the free bonus until the Ural can be bought, buy it, upgrade its engine,
// GO; the level is won (the truck is set down in the target zone), the win screen's MENU returns to the
// menu, and the profile shows the purchase, the upgrade, the reward and the unlock, also after a restart.
class FlowScenario : public MenuFixture {
 protected:
  void Play(const std::vector<std::string>& taps, double start, double step) {
    std::string text;
    double t = start;
    for (const std::string& path : taps) {
      text += std::to_string(t) + " tap " + path + "\n";
      t += step;
    }
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(text, error)) << error;
    engine_->System<InputSystem>().PlayScript(script);
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  Json Report() { return RunReport::CollectSections(); }
};

TEST_F(FlowScenario, CareerFromTheTitleToAWonLevelAndBack) {
  LevelReport::Reset();
  std::vector<std::string> taps = {"MenuCanvas/Title/PlayButton", "MenuCanvas/Steering/ArrowsButton",
                                   "MenuCanvas/Mode/CareerButton", "MenuCanvas/Levels/Grid/Level1"};
  for (int i = 0; i < 40; ++i) taps.push_back("MenuCanvas/Garage/Shop/FreeButton");  // 1500 + 40000
  for (const char* p : {"MenuCanvas/Garage/Shop/RightButton", "MenuCanvas/Garage/Shop/RightButton",
                        "MenuCanvas/Garage/BuyButton", "MenuCanvas/Garage/UpgradesButton",
                        "MenuCanvas/Upgrades/EngineRow/BuyButton", "MenuCanvas/Upgrades/GarageButton",
                        "MenuCanvas/Garage/BuyButton"})
    taps.push_back(p);
  Play(taps, 0.2, 0.1);
  ASSERT_TRUE(RunUntil([&] { return engine_->sceneName() == "game" && GameManager::instance; }, 60 * 10));
  // Bought and upgraded before GO, and saved.
  const Json before = Report()["profile"];
  EXPECT_EQ(before["gold"], 1500 + 40000 - 40000 - 1000);
  EXPECT_EQ(before["playerCars"][2]["type"], "Ural");
  EXPECT_EQ(before["playerCars"][2]["bought"], true);
  EXPECT_EQ(before["playerCars"][2]["engineUpgradeCareer"], 2);
  EXPECT_EQ(before["GameRegime"], "Career");
  Frames(30);
  const Json mission = Report()["mission"];
  EXPECT_EQ(mission["mode"], "Career");
  EXPECT_EQ(mission["level"], 1);
  EXPECT_EQ(Report()["player"]["carType"], "Ural");
  const int reward = mission["reward"].get<int>();

  GameManager& level = *GameManager::instance;
  const Vector3 zone = level.taskController->transform().position();
  level.playerTransform->SetPosition(zone + Vector3{0, 1.5f, 0});
  ASSERT_TRUE(RunUntil([] { return LevelReport::outcome() == "win"; }, 60 * 10));
  Frames(60);
  Play({"LevelUI/WinScreen/MenuButton"}, Time::unscaledTime() + 0.1, 0.1);
  ASSERT_TRUE(RunUntil([&] { return engine_->sceneName() == "menu" && Screen() == "Title"; }, 60 * 10));
  Frames(5);

  auto check = [&](const Json& report) {
    EXPECT_EQ(report["profile"]["gold"], 500 + reward);
    EXPECT_EQ(report["profile"]["highestLevelCareer"], 2);
    EXPECT_EQ(report["profile"]["playerCars"][2]["bought"], true);
    EXPECT_EQ(report["profile"]["playerCars"][2]["current"], true);
    EXPECT_EQ(report["profile"]["playerCars"][2]["engineUpgradeCareer"], 2);
    EXPECT_EQ(report["menu"]["screen"], "Title");
  };
  check(Report());
  Restart();
  check(Report());
  OpenLevels("Career");
  EXPECT_TRUE(LevelButton(2).interactable);
  EXPECT_FALSE(LevelButton(3).interactable);
  Click("MenuCanvas/Levels/Grid/Level2");
  EXPECT_EQ(garage().numberCar, 2);  // the Ural, current
  EXPECT_EQ(Text("MenuCanvas/Garage/BuyButton/Cost"), "GO     ");
}

}  // namespace
}  // namespace taiga::test
