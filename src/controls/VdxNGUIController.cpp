/*
 * Moves the button's value once per frame through the ramp borrowed from VdxUIController, in the
 * direction given by the held flag.
 */
#include "controls/VdxNGUIController.h"

#include "controls/VdxUIController.h"

namespace taiga {

TAIGA_REGISTER(VdxNGUIController)

void VdxNGUIController::Reflect(TypeBuilder<VdxNGUIController>& t) {
  TAIGA_FIELDS(t, VdxNGUIController, input, sensitivity, pressing)
      .Method("OnPress", &VdxNGUIController::OnPress);
}

void VdxNGUIController::OnFrame() {
  input = VdxUIController::Ramp(input, pressing, sensitivity, Time::deltaTime());
}

}  // namespace taiga
