/*
 * Casts a ray each frame to find a vehicle ahead, keeps the result in showGui for OnOverlay to
 * draw the hint, and on the key press passes the walking character to the vehicle's root object.
 */
#include "vehicle/VdxEnterExitPlayer.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/services/CharacterController.h"
#include "platform/ui/Overlay.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VdxEnterExitPlayer)

void VdxEnterExitPlayer::Reflect(TypeBuilder<VdxEnterExitPlayer>& t) {
  TAIGA_FIELDS(t, VdxEnterExitPlayer, maxRayDistance, showGui);
}

void VdxEnterExitPlayer::OnFrame() {
  RaycastHit hit;
  if (Physics::Raycast(transform().position(), transform().forward(), hit, maxRayDistance) && hit.transform &&
      hit.transform->object().GetComponentInParent<VdxCarControllerV2>()) {
    showGui = true;
    if (Input::GetButtonDown("EnterExit")) {
      CharacterController* walker = GetComponentInParent<CharacterController>();
      // The cast makes the argument hold a SceneObject* even when no walker is found: a typed
      // null, not an empty any.
      std::any argument = walker ? &walker->object() : static_cast<SceneObject*>(nullptr);
      // Sent to the topmost object, even if the controller was found lower in the hierarchy.
      hit.transform->root().object().SendMessage("Act", &argument, false);
    }
  } else {
    showGui = false;
  }
}

void VdxEnterExitPlayer::OnOverlay() {
  if (!showGui) return;
  const float w = float(Overlay::screenWidth()), h = float(Overlay::screenHeight());
  // On a 1920x1080 screen the label starts at about (791, 309).
  Overlay::Label({w - w / 1.7f, h - h / 1.4f, 800, 100}, kHint);
}

}  // namespace taiga
