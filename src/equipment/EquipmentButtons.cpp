/*
 * Sets the active state of the crane and tow button objects from what the driven truck's hierarchy
 * holds. Each frame looks up the truck, and the hierarchy searches run only when it differs from
 * the one remembered.
 */
#include "equipment/EquipmentButtons.h"

#include "equipment/HarvesterHand.h"
#include "equipment/LoggingTruckManipulator.h"
#include "equipment/TimberTruckManipulator.h"
#include "equipment/TowController.h"
#include "progression/hud/PlayerVehicle.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(EquipmentButtons)

void EquipmentButtons::Reflect(TypeBuilder<EquipmentButtons>& t) {
  TAIGA_FIELDS(t, EquipmentButtons, craneButton, towButtons);
}

bool EquipmentButtons::HasCrane(const VdxCarControllerV2& truck) {
  const SceneObject& o = truck.object();
  return o.GetComponentInChildren<LoggingTruckManipulator>(true) || o.GetComponentInChildren<TimberTruckManipulator>(true) ||
         o.GetComponentInChildren<HarvesterHand>(true);
}

bool EquipmentButtons::HasTow(const VdxCarControllerV2& truck) {
  return truck.object().GetComponentInChildren<TowController>(true) != nullptr;
}

void EquipmentButtons::OnFrame() {
  VdxCarControllerV2* truck = FindPlayerVehicle();
  // Without shown_, a first frame with no truck would match the empty shownFor_ and return here,
  // leaving the buttons as the scene had them.
  if (shown_ && truck == shownFor_.get()) return;
  shown_ = true;
  shownFor_ = truck;
  const bool crane = truck && HasCrane(*truck), tow = truck && HasTow(*truck);
  // Compared first, so SetActive runs only on a real change.
  if (craneButton && craneButton->activeSelf() != crane) craneButton->SetActive(crane);
  for (const Ref<SceneObject>& b : towButtons)
    if (b && b->activeSelf() != tow) b->SetActive(tow);
}

}  // namespace taiga
