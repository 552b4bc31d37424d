#pragma once

#include <vector>

#include "platform/render/RenderFrame.h"

namespace taiga {

/// Turns a polyline into a camera-facing ribbon (tow ropes, crane cables, guide lines).
class LineGeometry {
 public:
  /// Ribbon through world-space points, width and colour interpolated from start to end along the
  /// points; fewer than two points give no triangles.
  static SpriteBatch Build(const std::vector<Vector3>& points, float startWidth, float endWidth, Color startColor,
                           Color endColor, Vector3 cameraPosition);
};

}  // namespace taiga
