#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The touch-control panel: where the truck controller finds the pedal, arrow, handbrake, boost and tow
/// buttons and the on-screen steering wheel when it starts. Its ChangeCamera serves the camera button.
class VdxMobileButtons : public Component {
  TAIGA_COMPONENT(VdxMobileButtons)
 public:
  Ref<SceneObject> gasButton, brakeButton, leftButton, rightButton;
  Ref<SceneObject> steeringWheel;    ///< may be absent; carries the wheel's image
  Ref<SceneObject> handbrakeButton;  ///< may be absent
  Ref<SceneObject> boostButton;      ///< may be absent
  Ref<SceneObject> towButton;

  static void Reflect(TypeBuilder<VdxMobileButtons>& t);
  /// Asks the scene's camera manager for the next camera mode (nothing without one).
  void ChangeCamera();
};

}  // namespace taiga
