/*
 * Runs one level from the choice of truck to the win or lose screen. OnCreated publishes the
 * instance, initialises the pool and the mission controller and picks the truck from the mission
 * (Story) or from the profile (Career). OnFirstFrame then connects mission completion to
 * ShowWinMenu and applies the loaded profile. The driving buttons reach the truck through
 * `playerTransform`. Both endings go through Pause, and the operations that change the scene call
 * Play first, so that time runs again in the next one.
 */
#include "progression/level/GameManager.h"

#include "cameras/VdxCarCamera.h"
#include "cameras/VdxCarCameraConfig.h"
#include "core/SceneNames.h"
#include "platform/render/components/ParticleSystem.h"
#include "platform/services/AdNetwork.h"
#include "progression/level/AudioManager.h"
#include "progression/level/CarView.h"
#include "progression/level/InGamePopup.h"
#include "progression/level/LevelReport.h"
#include "progression/menu/LoadingScreen.h"
#include "core/LoseReason.h"
#include "progression/profile/PlayerData.h"
#include "progression/level/TaskController.h"
#include "progression/level/TextManager.h"
#include "progression/level/WinScreen.h"
#include "promotion/AdPresenter.h"
#include "vehicle/VdxCarControllerV2.h"
#include "world/MonoPull.h"

namespace taiga {
namespace {

// InGamePopup returns itself to the pool under the same string, so the two must stay equal.
constexpr const char* kPopupKey = "Popup";
constexpr float kPopupLift = 0.2f;  ///< m along the truck's up axis
constexpr float kInterstitialDelay = 0.5f;  ///< seconds

// The publisher's advertising component and rating prompt (the platform's stand-in).
AdNetwork& Ads() { return Engine::Current().System<AdNetwork>(); }

// Takes a null object and answers nullptr, so callers test only the result.
VdxCarControllerV2* ControllerOn(SceneObject* o) { return o ? o->GetComponent<VdxCarControllerV2>() : nullptr; }

// Switches whole objects, not just the emitters: anything else on a particle system's object goes
// off and on with it.
void SetParticleObjectsActive(SceneObject& view, bool active) {
  for (ParticleSystem* p : view.GetComponentsInChildren<ParticleSystem>(true)) p->object().SetActive(active);
}

}  // namespace

TAIGA_REGISTER(GameManager)

namespace {
// The running level, for the code below the level controller.
[[maybe_unused]] const bool kLevelStateProvided = (LevelState::SetProvider([]() -> LevelState* { return GameManager::instance; }), true);
}  // namespace

void GameManager::Reflect(TypeBuilder<GameManager>& t) {
  TAIGA_FIELDS(t, GameManager, botController, pull, winMenu, taskCompletionMenu, taskController, moneyText,
               lose_screen, lostLogMessage, textManager, tutorialObject, tutorialLogging, tutorialTow,
               commonGUI, commonCarGUI, loggingTruckSwitchButton, lowOnButton, lowOffButton, diffLockOnButton,
               diffLockOffButton, rain, playerTransform, inDirt, DirtImage, MudAudioSource, SplashAudioSource,
               cars, playerCar, resPoints)
      .Method("ShowWinMenu", &GameManager::ShowWinMenu)
      .Method("GameOver", &GameManager::GameOver)
      .Method("Pause", &GameManager::Pause)
      .Method("Play", &GameManager::Play)
      .Method("Restart", &GameManager::Restart)
      .Method("Menu", &GameManager::Menu)
      .Method("NextLevel", &GameManager::NextLevel)
      .Method("LoadLast", &GameManager::LoadLast)
      .Method("TutorialCompleted", &GameManager::TutorialCompleted)
      .Method("DiffLock", &GameManager::DiffLock)
      .Method("LowGear", &GameManager::LowGear)
      .Method("SetStereringType", &GameManager::SetStereringType)
      .Method("Popup", &GameManager::Popup);
}

// The order matters: `instance` is set before other components are initialised, because level code
// reaches the controller through it, and the mission controller is initialised before ChooseCar
// reads its `currentTask`. Resetting the lose reason keeps the last level's cause out of this one.
void GameManager::OnCreated() {
  instance = this;
  LoseReason::Reset();
  LevelReport::Register();
  if (pull) pull->Init();
  if (taskController) taskController->Init();
  ChooseCar();
  // The spawner is held as a plain Component, so its "Init" is looked up by registered name; a
  // type without one is passed over silently. It runs after the truck has been chosen.
  if (botController)
    if (const MethodInfo* init = botController->type().FindMethod("Init"); init && init->call)
      init->call(*botController, nullptr);
  if (DirtImage) DirtImage->SetEnabled(false);
}

void GameManager::OnFirstFrame() {
  if (AdPresenter::Instance) AdPresenter::Instance->ShowNow();
  if (taskController) {
    // The handler holds a Ref and tests it, so an event raised after this controller is gone does
    // nothing.
    Ref<GameManager> self = this;
    taskController->MissionCompleted.Add([self] { if (self) self->ShowWinMenu(); });
  }
  // Loaded before the money, the steering scheme and `missionLevel` are read below, since all of
  // them come from the profile.
  if (PlayerData::instance) PlayerData::instance->LoadData();
  ShowMoney();
  Ref<UiText> label = moneyText;
  PlayerData::GoldChanged.Add([label] {  // never removed: a later level finds this label gone
    if (label) label->text = TextFormat::Int(PlayerData::Gold());
  });
  // Sends the stored scheme through the setter so that it reaches the chosen truck. The setter
  // also saves the profile, so this must stay after LoadData, or values not yet loaded would be
  // written out.
  SetStereringType(PlayerData::steeringType);
  // Without a mission controller the action is Default, and neither cargo branch below runs.
  const ItemType action = taskController ? taskController->currentTask.actionRequired : ItemType::Default;
  if (action == ItemType::LogDelivery && playerCar) {
    if (playerCar->logs) playerCar->logs->SetActive(true);
    if (loggingTruckSwitchButton) loggingTruckSwitchButton->interactable = false;
  }
  if (action == ItemType::BarrelDelivery && playerCar && playerCar->barrels) playerCar->barrels->SetActive(true);
  if (AdPresenter::Instance) AdPresenter::Instance->show_on_timer = PlayerData::missionLevel == 0;
}

void GameManager::ShowMoney() {
  if (moneyText) moneyText->text = TextFormat::Int(PlayerData::Gold());
}

void GameManager::ChooseCar() {
  // A test scene has no trucks of its own: its spawn point builds the player's truck and registers it.
  if (cars.empty()) return;
  const GameRegime regime = PlayerData::GetGameRegime();
  if (regime == GameRegime::Story) {
    for (const Ref<CarView>& car : cars)
      if (car && car->view) car->view->SetActive(false);
    // Cleared first, so a truck preset in the scene can't stand in for one the mission fails to
    // find.
    playerCar = nullptr;
    if (taskController) {
      const Task& task = taskController->currentTask;
      // The named variant is tried first; if no truck has both that name and the type, the first
      // truck of the type in `cars` is taken.
      playerCar = FindCar(task.carVariant, task.carType);
      if (!playerCar) playerCar = FindCar({}, task.carType);
    }
  } else if (regime == GameRegime::Career) {
    ShowCareerTruckOnly();
    // A job that names its work truck lends it to the player, whatever truck they own.
    if (taskController && !taskController->currentTask.carVariant.empty())
      if (CarView* lent = FindCar(taskController->currentTask.carVariant, std::nullopt)) playerCar = lent;
  }
  // Returning here leaves `playerTransform` as it was, so a truck can still be offered through
  // OfferPlayerTruck.
  if (!playerCar) {
    Log::Error("GameManager: no truck in the level for this mission or profile");
    return;
  }
  ActivatePlayerCar();
}

std::optional<CarType> GameManager::PlayerCarType() const {
  return playerCar ? std::optional<CarType>(playerCar->carType) : std::nullopt;
}

// With several matches the order of `cars` decides. Null entries are skipped, and nullptr means
// that no truck fits.
CarView* GameManager::FindCar(const std::string& name, std::optional<CarType> type) const {
  for (const Ref<CarView>& car : cars)
    if (car && (!type || car->carType == *type) && (name.empty() || car->name() == name)) return car.get();
  return nullptr;
}

// Switches off the view, the controller and the particle objects of each truck; ActivatePlayerCar
// turns the same three back on for the chosen one, so the two must be changed together.
void GameManager::ShowCareerTruckOnly() {
  for (const Ref<CarView>& car : cars) {
    if (!car || !car->view) continue;
    car->view->SetActive(false);
    if (VdxCarControllerV2* c = ControllerOn(car->view)) c->SetEnabled(false);
    SetParticleObjectsActive(*car->view, false);
  }
  playerCar = nullptr;
  const PlayerCar* current = PlayerData::instance ? PlayerData::instance->GetCurrentCar() : nullptr;
  // With no current truck `playerCar` stays null, but ChooseCar may still fill it with the
  // mission's lent truck.
  if (!current) return;
  for (const Ref<CarView>& car : cars)
    if (car && car->carType == current->type) { playerCar = car; break; }
}

// Needs a non-null `playerCar`, which ChooseCar checks before the call.
void GameManager::ActivatePlayerCar() {
  if (playerCar->view) {
    playerCar->view->SetActive(true);
    if (VdxCarControllerV2* c = ControllerOn(playerCar->view)) c->SetEnabled(true);
  }
  if (taskController && taskController->currentTask.night)
    if (VdxCarControllerV2* c = ControllerOn(&playerCar->object())) c->headLightsOn = true;
  if (playerCar->view) SetParticleObjectsActive(*playerCar->view, true);
  if (Transform* dirt = playerCar->transform().Find("DirtParticles"))
    for (int i = 0; i < dirt->childCount() - 1; ++i) dirt->GetChild(i)->object().SetActive(true);
  // Both halves of the mud state are cleared together, because `zoneGround_` names the surface of
  // the zone that holds `inDirt`.
  inDirt = false;
  zoneGround_.clear();
  // Overwrites a truck offered earlier: the level's own choice wins. The camera and the placement
  // below use this value.
  playerTransform = &playerCar->transform();
  if (VdxCarCamera* camera = Engine::Current().FindObjectOfType<VdxCarCamera>()) {
    camera->playerCar = playerTransform;
    // Optional settings carried by the truck itself; without them the camera keeps its own.
    if (const VdxCarCameraConfig* config = playerCar->GetComponent<VdxCarCameraConfig>()) config->ApplyTo(*camera);
  }
  if (commonGUI) commonGUI->SetActive(true);
  if (commonCarGUI) commonCarGUI->SetActive(true);
  // Without a start position the truck stays where the scene put it.
  if (taskController && taskController->currentTask.startPosition) {
    Transform* start = taskController->currentTask.startPosition;
    playerTransform->SetPositionAndRotation(start->position(), start->rotation());
  }
}

void GameManager::ShowWinMenu() {
  LevelReport::RecordWin();
  Ads().ShowInterstitial(kInterstitialDelay);
  const int level = PlayerData::missionLevel;
  if (level == 1 || level == 3 || level == 5) Ads().ShowRatePrompt();
  if (AudioManager::instance) AudioManager::instance->PlaySound("win");
  if (AdPresenter::Instance) AdPresenter::Instance->ShowNow();
  Pause();
  // Only winning the highest open level unlocks another: with 5 open, winning 5 opens 6, while
  // replaying 3 changes nothing. Winning 30 opens no further level.
  if (level == PlayerData::HighestLevel() && level < kMaxUnlockLevel) PlayerData::SetHighestLevel(level + 1);
  const int reward = taskController ? taskController->currentTask.reward : 0;
  if (taskController) taskController->AddGold(reward);
  // Saved after the unlock and the gold, so that both are in the profile before the player can
  // leave the win screen.
  if (PlayerData::instance) PlayerData::instance->SaveData();
  if (taskController && taskController->gameGUI) taskController->gameGUI->SetActive(false);
  if (winMenu) winMenu->Show(reward);
  if (commonGUI) commonGUI->SetActive(false);
  if (PlayerData::instance) PlayerData::instance->SaveData();
}

// Unlike a win, this touches no profile data: nothing is unlocked, paid or saved. Each call adds
// one to the report's count.
void GameManager::GameOver() {
  LevelReport::RecordGameOver();
  Pause();
  if (taskController && taskController->gameGUI) taskController->gameGUI->SetActive(false);
  if (commonGUI) commonGUI->SetActive(false);
  if (lose_screen) lose_screen->SetActive(true);
  if (AudioManager::instance) AudioManager::instance->PlaySound("fail");
  if (AdPresenter::Instance) AdPresenter::Instance->ShowNow();
  Ads().ShowInterstitial(kInterstitialDelay);
}

void GameManager::Pause() {
  Ads().ShowInterstitial(kInterstitialDelay);
  Time::SetTimeScale(0);
}

void GameManager::Play() { Time::SetTimeScale(1); }

void GameManager::Restart() {
  Play();
  LoadingScreen::Load(SceneNames::kGame);
}

void GameManager::Menu() {
  Play();
  LoadingScreen::Load(SceneNames::kMenu);
}

void GameManager::NextLevel() {
  // From 19 the player goes on to 20; from 20 on, the menu opens with `missionLevel` unchanged and
  // nothing saved.
  if (PlayerData::missionLevel >= kLastLevel) {
    Menu();
    return;
  }
  Play();
  PlayerData::missionLevel += 1;
  if (PlayerData::instance) PlayerData::instance->SaveData();
  LoadingScreen::Load(SceneNames::kGame);
}

// As NextLevel does: the time scale back to 1 (the win screen left the game paused, and the new level
// would start frozen) and the level saved (the level start reloads missionLevel from the saved profile,
// which would otherwise send the player back to the level just won).
void GameManager::LoadLast() {
  Play();
  PlayerData::missionLevel = PlayerData::HighestLevel();
  if (PlayerData::instance) PlayerData::instance->SaveData();
  LoadingScreen::Load(SceneNames::kGame);
}

void GameManager::TutorialCompleted() {
  if (!PlayerData::instance) return;
  PlayerData::instance->TutorialCompleted();
  PlayerData::instance->SaveData();
}

// Fills an empty slot only, so it never replaces the truck picked by ChooseCar. It serves scenes
// where `cars` is empty and ChooseCar returned early.
void GameManager::OfferPlayerTruck(Transform& truck) {
  if (!playerTransform) playerTransform = &truck;
}

// No mission counts as dry, and likewise as day in MissionNight.
bool GameManager::MissionRain() const { return taskController && taskController->currentTask.rain; }

bool GameManager::MissionNight() const { return taskController && taskController->currentTask.night; }

// Looked up on each call instead of being cached, so it follows any change of `playerTransform`.
VdxCarControllerV2* GameManager::PlayerController() const {
  return playerTransform ? ControllerOn(&playerTransform->object()) : nullptr;
}

// Keeps one of the two indicators visible at a time; either may be absent.
void GameManager::SetPair(SceneObject* on, SceneObject* off, bool engaged) {
  if (on) on->SetActive(engaged);
  if (off) off->SetActive(!engaged);
}

// The flag and the indicators flip even when there is no truck controller. `automaticGear` is also
// written by LowGear, so the later toggle decides it.
void GameManager::DiffLock() {
  diffLock_ = !diffLock_;
  SetPair(diffLockOnButton, diffLockOffButton, diffLock_);
  if (VdxCarControllerV2* c = PlayerController()) {
    c->automaticGear = !diffLock_;
    c->difflock = diffLock_;
  }
}

void GameManager::LowGear() {
  lowGear_ = !lowGear_;
  SetPair(lowOnButton, lowOffButton, lowGear_);
  VdxCarControllerV2* c = PlayerController();
  if (!c) return;
  if (lowGear_) {
    // First gear is index 0; a truck in reverse keeps its gear.
    if (!c->reverseGear) c->currentGear = 0;
    c->automaticGear = false;
    // Releasing applies the inverse factors, so a pair of toggles restores the values: torque 1000
    // goes to 2000 and back, top speed 80 to 40 and back. A value written in between is scaled on
    // release too.
    c->engineTorque *= 2;
    c->maxspeed *= 0.5f;
  } else {
    c->automaticGear = true;
    c->engineTorque *= 0.5f;
    c->maxspeed *= 2;
  }
}

// A value outside 1 to 3 is stored and saved but leaves the truck's two steering flags as they
// are.
void GameManager::SetStereringType(int i) {
  PlayerData::steeringType = i;
  if (VdxCarControllerV2* c = PlayerController()) {
    if (i == 1) { c->steeringWheelControl = true; c->useAccelerometerForSteer = false; }
    if (i == 2) { c->steeringWheelControl = false; c->useAccelerometerForSteer = true; }
    if (i == 3) { c->steeringWheelControl = false; c->useAccelerometerForSteer = false; }
  }
  if (PlayerData::instance) PlayerData::instance->SaveData();  // a failed save only logs
}

void GameManager::Popup(const std::string& message) {
  if (!pull || !playerTransform) return;
  SceneObject* o = pull->Pop(kPopupKey);
  InGamePopup* popup = o ? o->GetComponent<InGamePopup>() : nullptr;
  if (!popup) return;
  // The 0 selects the popup's own TTL as its lifetime.
  popup->Show(playerTransform->position(), Color::white(), message, 0);
  // Done after Show, which sets the position and would undo the lift. For an upright truck at
  // height 1 the text starts at 1.2.
  o->transform().SetPosition(o->transform().position() + playerTransform->up() * kPopupLift);
}

}  // namespace taiga
