#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace taiga {

/// A polyline on the ground plane (y is carried along but distances are measured in x and z), as roads,
/// rivers and ridges are written in the map recipe.
class MapPath {
 public:
  /// Points `spacing` metres apart along the polyline through `points`, corners rounded by a Catmull-Rom
  /// curve. Fewer than two points give the points unchanged.
  static std::vector<Vector3> Resample(const std::vector<Vector3>& points, float spacing);
  /// Distance in the ground plane from (x, z) to segment a-b, and the segment parameter 0..1 of the
  /// nearest point.
  static float SegmentDistance(float x, float z, Vector3 a, Vector3 b, float& t);
  /// Distance in the ground plane from (x, z) to the polyline (infinite for an empty one).
  static float Distance(float x, float z, const std::vector<Vector3>& points);
  /// Moving average of `values` over `window` neighbours each side.
  static std::vector<float> Smooth(const std::vector<float>& values, int window);
};

}  // namespace taiga
