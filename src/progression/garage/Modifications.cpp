/*
 * Raises a truck's torque, brake and steering help by its upgrade levels, once, on its first
 * frame. DrivenTruck picks the profile entry, Compute turns its levels into amounts, and
 * DoModification applies them. Compute must read the controller before anything is added, and a
 * second pass would build on values already raised.
 */
#include "progression/garage/Modifications.h"

#include "progression/level/CarView.h"
#include "progression/level/GameManager.h"
#include "progression/profile/PlayerData.h"
#include "progression/level/TaskController.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(Modifications)

void Modifications::Reflect(TypeBuilder<Modifications>& t) {
  TAIGA_FIELDS(t, Modifications, vdx, engineModification, brakeModification, steerModification);
}

void Modifications::OnFirstFrame() {
  vdx = GetComponent<VdxCarControllerV2>();
  PlayerCar* car = DrivenTruck();
  if (!vdx || !car) return;
  Compute(*car);
  DoModification();
}

// Every save writes currentCar 0, so that index names the first truck whatever is driven; the levels
// that the garage raised belong to the truck of this type instead.
PlayerCar* Modifications::DrivenTruck() const {
  PlayerData* profile = PlayerData::instance;
  if (!profile) return nullptr;
  // A CarView settles the choice alone: if the profile has no truck of its type, the regime is not
  // consulted.
  if (const CarView* view = GetComponentInParent<CarView>()) return profile->GetCarOfType(view->carType);
  const GameRegime regime = PlayerData::GetGameRegime();
  if (regime == GameRegime::Story) {
    const GameManager* level = GameManager::instance;
    if (level && level->taskController) return profile->GetCarOfType(level->taskController->currentTask.carType);
  }
  if (regime == GameRegime::Career) return profile->GetCurrentCar();
  return nullptr;
}

void Modifications::Compute(const PlayerCar& car) {
  const GameRegime regime = PlayerData::GetGameRegime();
  steerModification = float(car.SteerUpgrade(regime)) / kSteerLevelsPerUnit;
  if (!vdx) return;
  // Torque 400 at level 3 gives 400 * 3 * 0.05 = 60, so the truck ends up with 460.
  engineModification = vdx->engineTorque * float(car.EngineUpgrade(regime)) * kPerLevel;
  brakeModification = vdx->brake * float(car.BrakeUpgrade(regime)) * kPerLevel;
}

void Modifications::DoModification() {
  if (!vdx) return;
  // Steering help is replaced, whereas torque and brake are added to.
  vdx->steerHelper = steerModification;
  AddEngineAndBrake();
}

void Modifications::AddEngineAndBrake() {
  if (!vdx) return;
  vdx->engineTorque += engineModification;
  vdx->brake += brakeModification;
}

}  // namespace taiga
