#include "controls/VdxMobileButtons.h"

#include "cameras/VdxCamManager.h"

namespace taiga {

TAIGA_REGISTER(VdxMobileButtons)

void VdxMobileButtons::Reflect(TypeBuilder<VdxMobileButtons>& t) {
  using C = VdxMobileButtons;
  t.Field("gasButton", &C::gasButton)
      .Field("brakeButton", &C::brakeButton)
      .Field("leftButton", &C::leftButton)
      .Field("rightButton", &C::rightButton)
      .Field("steeringWheel", &C::steeringWheel)
      .Field("handbrakeButton", &C::handbrakeButton)
      .Field("boostButton", &C::boostButton)
      .Field("towButton", &C::towButton)
      .Method("ChangeCamera", &C::ChangeCamera);
}

void VdxMobileButtons::ChangeCamera() {
  if (VdxCamManager* manager = FindObjectOfType<VdxCamManager>()) manager->ChangeCamera();
}

}  // namespace taiga
