#pragma once

#include <cmath>

#include "platform/math/Vector2.h"

namespace taiga {

/// A 2D affine map of UI space (y down): p' = (a x + c y + tx, b x + d y + ty). Rect transforms chain
/// these from the canvas down to each element.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  /// Turns clockwise on screen by this many degrees.
  static Affine2D Rotation(float clockwiseDegrees) {
    float r = clockwiseDegrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This map after `o`: (this * o)(p) = this(o(p)).
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  /// The inverse map; a degenerate map (zero scale) inverts to one that sends everything far away.
  Affine2D Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e9f, 1e9f};
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
};

}  // namespace taiga
