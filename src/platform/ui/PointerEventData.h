#pragma once

#include "platform/math/Vector2.h"

namespace taiga {

/// What a UI pointer event tells its handlers. Positions are UI reference coordinates (720 high,
/// origin top-left, y down).
struct PointerEventData {
  int pointerId = 0;      ///< 0 the mouse, 1.. fingers, 100.. scripted taps and holds
  Vector2 position;       ///< where the pointer is now
  Vector2 delta;          ///< movement since the previous event of this pointer
  Vector2 pressPosition;  ///< where it went down
  bool dragging = false;  ///< moved beyond the drag threshold since it went down
  bool used = false;      ///< a handler marked it as used

  /// Marks the event as used (handlers may check it; dispatch goes on regardless).
  void Use() { used = true; }
};

}  // namespace taiga
