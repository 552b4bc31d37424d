#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The second touch-control family's pedal or direction button: OnPress tells whether it is held, and
/// `input` ramps between 0 and 1 at `sensitivity` per second. No keyboard key.
class VdxNGUIController : public Component {
  TAIGA_COMPONENT(VdxNGUIController)
 public:
  float input = 0;        ///< current value, 0..1
  float sensitivity = 5;  ///< ramp rate, per second
  bool pressing = false;  ///< held now

  static void Reflect(TypeBuilder<VdxNGUIController>& t);
  void OnFrame() override;
  /// The UI's press notification: held (true) or released (false).
  void OnPress(bool isPressed) { pressing = isPressed; }
};

}  // namespace taiga
