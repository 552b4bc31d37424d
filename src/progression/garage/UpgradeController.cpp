/*
 * Drives the upgrade screen for one truck, held as an index into the profile's list. Enabling the
 * screen picks the truck by regime, then sets cameras and buttons and fills in the texts. Each
 * upgrade button goes through Upgrade, which leaves the purchase to UpgradeShop and afterwards
 * refreshes and saves. The index has to be set before UpdateValues, which reads the truck through
 * car().
 */
#include "progression/garage/UpgradeController.h"

#include "progression/menu/MenuController.h"
#include "progression/profile/PlayerData.h"
#include "progression/garage/UpgradeShop.h"

namespace taiga {

TAIGA_REGISTER(UpgradeController)

void UpgradeController::Reflect(TypeBuilder<UpgradeController>& t) {
  TAIGA_FIELDS(t, UpgradeController, menu, moneyText, engineText, breaksText, steerText, engineLevelText,
               breaksLevelText, steerLevelText, missionButton, garageButton, garageCamera, engineButton,
               breaksButton, towButton, go, mainCamera, uazCamera, zilCamera, krazCamera, uralCamera,
               mazCamera)
      .Method("UpdateValues", &UpgradeController::UpdateValues)
      .Method("UpgradeEngine", &UpgradeController::UpgradeEngine)
      .Method("UpgradeBreaks", &UpgradeController::UpgradeBreaks)
      .Method("UpgradeSteering", &UpgradeController::UpgradeSteering);
}

// Looks the entry up afresh on each call, so a profile that is gone or has a shorter list gives
// nullptr and not a stale pointer.
PlayerCar* UpgradeController::car() const {
  PlayerData* p = PlayerData::instance;
  if (!p || plCar_ < 0 || plCar_ >= int(p->playerCars.size())) return nullptr;
  return &p->playerCars[plCar_];
}

namespace {
int IndexOf(const PlayerData* p, const PlayerCar* car) {
  // Pointer subtraction gives the position, so `car` must point into this profile's own list; the
  // third entry gives 2. A missing profile or truck gives -1, which car() turns into nullptr.
  return p && car ? int(car - p->playerCars.data()) : -1;
}
void SetActive(const Ref<SceneObject>& o, bool active) {
  if (o) o->SetActive(active);
}
}  // namespace

void UpgradeController::OnEnabled() {
  PlayerData* p = PlayerData::instance;
  // Without a menu the screen counts as not Career, and no truck is chosen.
  const bool career = menu && menu->gameRegime == GameRegime::Career;
  if (career) {
    plCar_ = IndexOf(p, p ? p->GetCurrentCar() : nullptr);
    if (go) go->object().SetActive(false);
  } else {
    if (go) go->object().SetActive(true);
    plCar_ = IndexOf(p, p && menu ? p->GetCarOfType(menu->carType) : nullptr);
  }
  SetUpCameras(career);
  SetActive(missionButton, !career);
  SetActive(garageButton, career);
  UpdateValues();
}

void UpgradeController::SetUpCameras(bool career) {
  // Everything goes off first, so a camera left on from an earlier showing with another truck
  // cannot stay active.
  for (const Ref<SceneObject>* c : {&garageCamera, &mainCamera, &uazCamera, &zilCamera, &krazCamera, &uralCamera, &mazCamera})
    SetActive(*c, false);
  if (career) {
    SetActive(mainCamera, true);
    SetActive(garageCamera, true);
    return;
  }
  // Outside Career the garage camera is joined by the one for the mission's truck; without a menu
  // it stays on alone.
  SetActive(garageCamera, true);
  if (!menu) return;
  switch (menu->carType) {
    case CarType::UAZ: SetActive(uazCamera, true); break;
    case CarType::Kraz: SetActive(krazCamera, true); break;
    case CarType::Maz: SetActive(mazCamera, true); break;
    case CarType::Ural: SetActive(uralCamera, true); break;
    case CarType::Zil: SetActive(zilCamera, true); break;
  }
}

void UpgradeController::UpdateValues() {
  UpgradeShop::UpdateValues({moneyText, engineText, breaksText, steerText, engineLevelText, breaksLevelText,
                             steerLevelText, engineButton, breaksButton, towButton},
                            car());
}

void UpgradeController::Upgrade(int kind) {
  // A refused purchase ends here, with nothing redrawn or saved. After a successful one the save
  // follows at once, so the upgrade does not wait for a later save.
  if (!UpgradeShop::Buy(car(), UpgradeShop::Kind(kind))) return;
  UpdateValues();
  if (PlayerData::instance) PlayerData::instance->SaveData();
}

void UpgradeController::UpgradeEngine() { Upgrade(int(UpgradeShop::Kind::Engine)); }
void UpgradeController::UpgradeBreaks() { Upgrade(int(UpgradeShop::Kind::Brakes)); }
void UpgradeController::UpgradeSteering() { Upgrade(int(UpgradeShop::Kind::Steering)); }

}  // namespace taiga
