#pragma once

#include "platform/math/Vector2.h"

namespace taiga {

/// An axis-aligned rectangle in UI units (y down): min is the top-left corner.
struct UiRect {
  Vector2 min;
  Vector2 max;

  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
  /// Inside or on the edge.
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace taiga
