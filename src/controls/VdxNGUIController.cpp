#include "controls/VdxNGUIController.h"

#include "controls/VdxUIController.h"

namespace taiga {

TAIGA_REGISTER(VdxNGUIController)

void VdxNGUIController::Reflect(TypeBuilder<VdxNGUIController>& t) {
  t.Field("input", &VdxNGUIController::input)
      .Field("sensitivity", &VdxNGUIController::sensitivity)
      .Field("pressing", &VdxNGUIController::pressing)
      .Method("OnPress", &VdxNGUIController::OnPress);
}

void VdxNGUIController::OnFrame() {
  input = VdxUIController::Ramp(input, pressing, sensitivity, Time::deltaTime());
}

}  // namespace taiga
