/*
 * Keeps a panel of labels and buttons in step with the profile's current truck and passes
 * purchases on to UpgradeShop. The truck is held as an index into playerCars: OnEnabled sets it,
 * and OnFrame compares it with the current truck each frame and refreshes only on a change. A
 * purchase runs through Upgrade, which refreshes the panel and saves the profile.
 */
#include "progression/garage/UpgradeController2.h"

#include "progression/profile/PlayerData.h"
#include "progression/garage/UpgradeShop.h"

namespace taiga {

TAIGA_REGISTER(UpgradeController2)

void UpgradeController2::Reflect(TypeBuilder<UpgradeController2>& t) {
  TAIGA_FIELDS(t, UpgradeController2, moneyText, engineText, breaksText, steerText, engineLevelText,
               breaksLevelText, steerLevelText, engineButton, breaksButton, towButton)
      .Method("UpdateValues", &UpgradeController2::UpdateValues)
      .Method("UpgradeEngine", &UpgradeController2::UpgradeEngine)
      .Method("UpgradeBreaks", &UpgradeController2::UpgradeBreaks)
      .Method("UpgradeSteering", &UpgradeController2::UpgradeSteering);
}

// Looks the truck up from the index on each call, so no pointer is kept that a reallocation of
// playerCars would leave dangling.
PlayerCar* UpgradeController2::car() const {
  PlayerData* p = PlayerData::instance;
  if (!p || plCar_ < 0 || plCar_ >= int(p->playerCars.size())) return nullptr;
  return &p->playerCars[plCar_];
}

void UpgradeController2::OnEnabled() {
  PlayerData* p = PlayerData::instance;
  const PlayerCar* current = p ? p->GetCurrentCar() : nullptr;
  // The subtraction is valid only while GetCurrentCar points into playerCars; its third element
  // gives 2.
  plCar_ = current ? int(current - p->playerCars.data()) : -1;
  UpdateValues();
}

// The garage's arrows change the current truck while the strip is on show.
void UpgradeController2::OnFrame() {
  PlayerData* p = PlayerData::instance;
  const PlayerCar* current = p ? p->GetCurrentCar() : nullptr;
  const int now = current ? int(current - p->playerCars.data()) : -1;
  if (now != plCar_) {
    plCar_ = now;
    UpdateValues();
  }
}

void UpgradeController2::UpdateValues() {
  UpgradeShop::UpdateValues({moneyText, engineText, breaksText, steerText, engineLevelText, breaksLevelText,
                             steerLevelText, engineButton, breaksButton, towButton},
                            car());
}

void UpgradeController2::Upgrade(int kind) {
  // A refused purchase changed nothing, so it needs no refresh or save.
  if (!UpgradeShop::Buy(car(), UpgradeShop::Kind(kind))) return;
  UpdateValues();
  if (PlayerData::instance) PlayerData::instance->SaveData();
}

void UpgradeController2::UpgradeEngine() { Upgrade(int(UpgradeShop::Kind::Engine)); }
void UpgradeController2::UpgradeBreaks() { Upgrade(int(UpgradeShop::Kind::Brakes)); }
void UpgradeController2::UpgradeSteering() { Upgrade(int(UpgradeShop::Kind::Steering)); }

}  // namespace taiga
