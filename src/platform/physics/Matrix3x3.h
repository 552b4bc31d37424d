#pragma once

#include "platform/math/Vector3.h"

namespace taiga {

/// Row-major 3x3 matrix, used for a body's world inverse inertia in the wheel model.
struct Matrix3x3 {
  Vector3 row[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  Vector3 operator*(Vector3 v) const {
    return {Vector3::Dot(row[0], v), Vector3::Dot(row[1], v), Vector3::Dot(row[2], v)};
  }
  static Matrix3x3 Diagonal(Vector3 d) {
    Matrix3x3 m;
    m.row[0] = {d.x, 0, 0};
    m.row[1] = {0, d.y, 0};
    m.row[2] = {0, 0, d.z};
    return m;
  }
};

}  // namespace taiga
