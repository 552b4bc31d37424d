/*
 * Passes a camera request on to the scene's camera manager, looked up again on each call, and
 * registers the panel's object references together with ChangeCamera under its name.
 */
#include "controls/VdxMobileButtons.h"

#include "cameras/VdxCamManager.h"

namespace taiga {

TAIGA_REGISTER(VdxMobileButtons)

void VdxMobileButtons::Reflect(TypeBuilder<VdxMobileButtons>& t) {
  using C = VdxMobileButtons;
  TAIGA_FIELDS(t, C, gasButton, brakeButton, leftButton, rightButton, steeringWheel, handbrakeButton,
               boostButton, towButton)
      .Method("ChangeCamera", &C::ChangeCamera);
}

void VdxMobileButtons::ChangeCamera() {
  if (VdxCamManager* manager = FindObjectOfType<VdxCamManager>()) manager->ChangeCamera();
}

}  // namespace taiga
