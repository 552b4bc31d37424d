#pragma once

#include <string>

namespace taiga {

class Scrollbar;

/// The spring-back behaviour of a crane lever (a UI scrollbar) that LoggingTruckManipulatorScrollbar and
/// ManipulatorScrollbar share: held, it reports where the handle is; released, the handle springs back
/// to the middle (0.5, hold). On desktop a named axis (keys, gamepad) works the lever the same way: while
/// the axis is off zero the lever is held at 0.5 + axis / 2, and it springs back when the axis returns.
class SpringBackLever {
 public:
  static constexpr float kMiddle = 0.5f;

  /// Created, enabled and disabled: the handle in the middle, not pressed.
  static void Reset(Scrollbar* bar, bool& pressed, float& value);
  /// Pointer up: not pressed, handle back to the middle (`value` keeps its last copy).
  static void Release(Scrollbar* bar, bool& pressed);
  /// Every frame: the key axis, then the copy of the handle while pressed.
  void Frame(Scrollbar* bar, bool& pressed, float& value, const std::string& keyAxis);

 private:
  bool keyHeld_ = false;  ///< the key axis holds the lever now
};

}  // namespace taiga
