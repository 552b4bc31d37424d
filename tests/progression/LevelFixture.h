#pragma once

#include "progression/level/CarView.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelReport.h"
#include "progression/ProfileFixture.h"
#include "progression/level/TaskController.h"
#include "progression/level/TextManager.h"
#include "progression/level/WinScreen.h"
#include "platform/services/AdNetwork.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga::test {

/// A small level built in code: a level controller, a mission controller with four missions per mode,
/// two trucks (UAZ and Zil, each with three dirt particle objects), a start point, the UI objects and a
/// win screen. StartLevel sets the mode and level as the menu does (saved) and builds the level.
class LevelFixture : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    WriteContent("scenes/menu.json", R"({"objects": []})");
    WriteContent("scenes/game.json", R"({"objects": []})");
    LevelReport::Reset();
    GameManager::instance.Reset();
    profile_ = &MakeProfile();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    GameManager::instance.Reset();
    ProfileFixture::TearDown();
  }

  /// Mission `i` of a mode: reward 100 * (i + 1), played with the Zil, zone of radius 5 at the target.
  Task MakeTask(int i) {
    Task t;
    t.reward = 100 * (i + 1);
    t.radius = 5;
    t.carType = CarType::Zil;
    t.description = "Mission " + std::to_string(i);
    t.startPosition = startPoint_;
    t.position = target_;
    return t;
  }

  SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
    return engine().CreateObject(name, parent ? &parent->transform() : nullptr);
  }

  CarView* MakeTruck(CarType type) {
    SceneObject* truck = Make("Truck" + EnumToString(type));
    auto* view = truck->AddComponent<CarView>();
    view->carType = type;
    view->view = truck;
    view->logs = Make("Logs", truck);
    view->barrels = Make("Barrels", truck);
    view->logs->SetActive(false);
    view->barrels->SetActive(false);
    SceneObject* dirt = Make("DirtParticles", truck);
    for (int i = 0; i < 3; ++i) Make("Dirt" + std::to_string(i), dirt)->SetActive(false);
    truck->AddComponent<VdxCarControllerV2>();
    return view;
  }

  /// Builds the level for `regime` and `level` (set and saved first, as the menu does); `edit` may
  /// change the missions before the level controller is created.
  void StartLevel(GameRegime regime, int level, const std::function<void(TaskController&)>& edit = {}) {
    PlayerData::SetGameRegime(regime);
    PlayerData::missionLevel = level;
    profile_->SaveData();
    engine().BeginBatch();
    SceneObject* levelObj = Make("Level");
    gm_ = levelObj->AddComponent<GameManager>();
    startPoint_ = &Make("Start")->transform();
    startPoint_->SetPosition({10, 0, 20});
    target_ = &Make("Target")->transform();
    target_->SetPosition({0, 0, 100});
    SceneObject* tasks = Make("Tasks");
    tasks_ = tasks->AddComponent<TaskController>();
    for (int i = 0; i < 4; ++i) {
      tasks_->story.push_back(MakeTask(i));
      tasks_->career.push_back(MakeTask(i));
    }
    arrow_ = Make("Arrow");
    arrow_->transform().SetPosition({0, 3, 0});
    tasks_->arrow = &arrow_->transform();
    SceneObject* textPanel = Make("MissionText");
    label_ = Make("Label", textPanel)->AddComponent<UiText>();
    tasks_->textManager = textPanel->AddComponent<TextManager>();
    tasks_->textManager->textObject = textPanel;
    tasks_->gameGUI = Make("GameGUI");
    uaz_ = MakeTruck(CarType::UAZ);
    zil_ = MakeTruck(CarType::Zil);
    gm_->cars = {uaz_, zil_};
    gm_->taskController = tasks_;
    gm_->commonGUI = Make("CommonGUI");
    gm_->lose_screen = Make("LoseScreen");
    gm_->lose_screen->SetActive(false);
    SceneObject* win = Make("WinScreen");
    winMoney_ = Make("Money", win)->AddComponent<UiText>();
    gm_->winMenu = win->AddComponent<WinScreen>();
    gm_->winMenu->money = winMoney_;
    tasks_->win_screen = gm_->winMenu;
    win->SetActive(false);
    gm_->moneyText = Make("MoneyText")->AddComponent<UiText>();
    gm_->lowOnButton = Make("LowOn");
    gm_->lowOffButton = Make("LowOff");
    gm_->diffLockOnButton = Make("DiffOn");
    gm_->diffLockOffButton = Make("DiffOff");
    if (edit) edit(*tasks_);
    engine().EndBatch();
    Frames(1);
  }

  VdxCarControllerV2* Controller() { return gm_->PlayerController(); }

  PlayerData* profile_ = nullptr;
  GameManager* gm_ = nullptr;
  TaskController* tasks_ = nullptr;
  CarView* uaz_ = nullptr;
  CarView* zil_ = nullptr;
  SceneObject* arrow_ = nullptr;
  UiText* label_ = nullptr;
  UiText* winMoney_ = nullptr;
  Transform* startPoint_ = nullptr;
  Transform* target_ = nullptr;
};

}  // namespace taiga::test
