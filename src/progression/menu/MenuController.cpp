/*
 * Keeps the player's menu choices and turns them into a level start. Picking a level scene stores
 * its name and unlocks the buttons of the current mode, so the mode has to be set first. A level
 * button then stores its number and opens the garage, and the garage's go button hands the mode
 * and level to the static profile fields, saves, and loads the scene through the loading screen.
 * The profile's highest levels decide what is unlocked, so they must be loaded before a list is
 * opened.
 */
#include "progression/menu/MenuController.h"

#include "platform/storage/SettingsStore.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/garage/GarageMenu.h"
#include "progression/menu/LoadingScreen.h"
#include "progression/menu/MenuReport.h"
#include "progression/profile/PlayerData.h"

namespace taiga {

TAIGA_REGISTER(MenuController)

void MenuController::Reflect(TypeBuilder<MenuController>& t) {
  // LoadLevel has two overloads, so the cast is needed to pick the public one that only stores the
  // number.
  TAIGA_FIELDS(t, MenuController, lvl_opened, lvl_completed, lvl_blocked, lvl_buttons, levelsContainer,
               garage, garageUI, gm, carType, gameRegime, levelName)
      .Method("SetGameRegimeStory", &MenuController::SetGameRegimeStory)
      .Method("SetGameRegimeCareer", &MenuController::SetGameRegimeCareer)
      .Method("OnSceneChonsen", &MenuController::OnSceneChonsen)
      .Method("OpenLevelsStory", &MenuController::OpenLevelsStory)
      .Method("OpenLevelsCareer", &MenuController::OpenLevelsCareer)
      .Method("LoadLevel", static_cast<void (MenuController::*)(int)>(&MenuController::LoadLevel))
      .Method("OnLevelButtonClick", &MenuController::OnLevelButtonClick)
      .Method("SetCarType", &MenuController::SetCarType)
      .Method("StartGame", &MenuController::StartGame)
      .Method("ClearData", &MenuController::ClearData);
}

void MenuController::OnCreated() { MenuReport::Register(); }

void MenuController::OnFirstFrame() {
  if (PlayerData::instance) PlayerData::instance->LoadData();
}

void MenuController::SetGameRegimeStory() {
  gameRegime = GameRegime::Story;
  PlayerData::SetGameRegime(GameRegime::Story);
}

void MenuController::SetGameRegimeCareer() {
  gameRegime = GameRegime::Career;
  PlayerData::SetGameRegime(GameRegime::Career);
}

void MenuController::OnSceneChonsen(const std::string& sceneName) {
  levelName = sceneName;
  if (gameRegime == GameRegime::Career) OpenLevelsCareer();
  else if (gameRegime == GameRegime::Story) OpenLevelsStory();
}

void MenuController::OpenLevelsStory() { OpenLevels(PlayerData::highestLevelStory); }
void MenuController::OpenLevelsCareer() { OpenLevels(PlayerData::highestLevelCareer); }

namespace {

// A level button shows its number and hides its lock (the image of its child at index 1).
void ShowOpen(Button& button) {
  Transform& t = button.transform();
  if (t.childCount() > 1)
    if (UiImage* lock = t.GetChild(1)->object().GetComponent<UiImage>()) lock->SetEnabled(false);
  if (UiText* number = button.GetComponentInChildren<UiText>(true)) number->SetEnabled(true);
}

}  // namespace

// Unlocks from the first button up: highest 5 opens indices 0 to 4, then index 4 also gets the
// lvl_opened sprite. Empty entries in the list are skipped.
void MenuController::OpenLevels(int highest) {
  const bool storyList = gameRegime != GameRegime::Career;
  // A development build opens the whole list, but the lvl_opened sprite below still follows the
  // real highest level.
  const int open = Engine::Current().isDevelopmentBuild() ? kLevelCount : highest;
  for (int i = 0; i < open && i < int(lvl_buttons.size()); ++i) {
    if (!lvl_buttons[i]) continue;
    lvl_buttons[i]->interactable = true;
    ShowOpen(*lvl_buttons[i]);
  }
  int h = highest;
  // The raised value goes back to the static field of the mode in use, so later readers see 1 as
  // well.
  if (h < 1) {  // a profile stored with 0 starts at level 1
    h += 1;
    if (storyList) PlayerData::highestLevelStory = h;
    else PlayerData::highestLevelCareer = h;
  }
  // The stored level may exceed the number of buttons (the profile check admits up to 1000), hence
  // the bound.
  if (h - 1 < int(lvl_buttons.size()) && lvl_buttons[h - 1]) {
    lvl_buttons[h - 1]->interactable = true;
    if (UiImage* image = lvl_buttons[h - 1]->GetComponent<UiImage>()) image->sprite = lvl_opened;
  }
  // With highest 0 the loop above opens nothing in a normal build, so level 1 has its lock hidden
  // here.
  if (!lvl_buttons.empty() && lvl_buttons[0]) ShowOpen(*lvl_buttons[0]);
}

void MenuController::LoadLevel(int lvl) { currentLevel_ = lvl; }

// Level n reads entry n - 1, so level 5 gives Kraz. Outside 1 to 20 it returns false and leaves
// `out` untouched.
bool MenuController::StoryTruck(int level, CarType& out) {
  using C = CarType;
  static const C table[kStoryTruckLevels] = {C::UAZ, C::Zil, C::Zil, C::Ural, C::Kraz, C::UAZ, C::UAZ,
                                             C::Maz, C::Maz, C::Zil, C::Ural, C::UAZ, C::Maz, C::Maz,
                                             C::Kraz, C::Kraz, C::Ural, C::UAZ, C::Maz, C::Zil};
  if (level < 1 || level > kStoryTruckLevels) return false;
  out = table[level - 1];
  return true;
}

// The order is spelled out here instead of being taken from the enum's numeric values; an unlisted
// value falls back to 0.
int MenuController::GarageIndex(CarType type) {
  switch (type) {
    case CarType::UAZ: return 0;
    case CarType::Zil: return 1;
    case CarType::Ural: return 2;
    case CarType::Kraz: return 3;
    case CarType::Maz: return 4;
  }
  return 0;
}

// Needs the level chosen beforehand through LoadLevel(int). In Story, level 5 sets carType to Kraz
// and the garage to index 3; past level 20 the previous carType stays.
void MenuController::OnLevelButtonClick() {
  if (gameRegime == GameRegime::Story) {
    StoryTruck(currentLevel_, carType);
    if (garage) garage->SetActive(true);
    for (const Ref<SceneObject>& o : garageUI)
      if (o) o->SetActive(false);
    if (gm) {
      gm->numberCar = GarageIndex(carType);
      gm->ShowSelectCar();
    }
  } else if (gameRegime == GameRegime::Career) {
    if (garage) garage->SetActive(true);
    for (const Ref<SceneObject>& o : garageUI)
      if (o) o->SetActive(true);
  }
}

// Parsing goes into a local that is read only on success, so an unknown name cannot disturb
// carType.
void MenuController::SetCarType(const std::string& type) {
  CarType parsed;
  if (EnumFromString(type, parsed)) carType = parsed;
}

void MenuController::StartGame() { LoadLevel(currentLevel_, levelName); }

// The static fields are set before the save and the scene load, so both find the new mode and
// level in place. They are set even when no profile object exists; only the save is skipped then.
void MenuController::LoadLevel(int lvl, const std::string& scene) {
  PlayerData::SetGameRegime(gameRegime);
  PlayerData::missionLevel = lvl;
  if (PlayerData::instance) PlayerData::instance->SaveData();
  LoadingScreen::Load(scene);
}

// Through the profile, which deletes the keys and remembers that a new profile was asked for (the save
// file is otherwise read even without the money key).
void MenuController::ClearData() {
  if (PlayerData::instance) PlayerData::instance->ClearData();
  else SettingsStore::Instance().DeleteAll();
}

}  // namespace taiga
