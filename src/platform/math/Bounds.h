/*
 * Box value type that stores centre and half size and derives its corners on demand.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace taiga {

/// Axis-aligned box by centre and half size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  // Corners 2 and 6 on one axis give centre 4 and half size 2.
  static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  // Old corners stay covered, so begin with a box placed on the first point.
  void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};

}  // namespace taiga
