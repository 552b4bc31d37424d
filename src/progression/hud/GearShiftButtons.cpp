/*
 * Shows two buttons only while the player's truck has a manual gearbox, and turns their clicks
 * into its ChangingGear routine. The truck is looked up on each call, so none has to be assigned.
 */
#include "progression/hud/GearShiftButtons.h"

#include "progression/hud/PlayerVehicle.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(GearShiftButtons)

void GearShiftButtons::Reflect(TypeBuilder<GearShiftButtons>& t) {
  TAIGA_FIELDS(t, GearShiftButtons, upButton, downButton)
      .Method("ShiftUp", &GearShiftButtons::ShiftUp)
      .Method("ShiftDown", &GearShiftButtons::ShiftDown);
}

void GearShiftButtons::OnFrame() {
  const VdxCarControllerV2* car = FindPlayerVehicle();
  const bool manual = car && !car->automaticGear;
  for (SceneObject* button : {upButton.get(), downButton.get()})
    if (button && button->activeSelf() != manual) button->SetActive(manual);
}

// The same rules as the keyboard's shift buttons on a manual gearbox.
void GearShiftButtons::ShiftUp() {
  VdxCarControllerV2* car = FindPlayerVehicle();
  // Gears count from 0, so with six gears the top one is 5 and a shift up from it is refused.
  if (!car || car->automaticGear || car->changingGear || car->currentGear >= car->totalGears - 1) return;
  car->StartRoutine("ChangingGear", car->reverseGear ? 0 : car->currentGear + 1);
}

void GearShiftButtons::ShiftDown() {
  VdxCarControllerV2* car = FindPlayerVehicle();
  // Gear 0 still passes and asks for -1, which is reverse; below 0 there is nothing lower.
  if (!car || car->automaticGear || car->currentGear < 0) return;
  car->StartRoutine("ChangingGear", car->currentGear - 1);
}

}  // namespace taiga
