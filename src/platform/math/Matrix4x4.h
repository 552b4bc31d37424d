#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"

namespace taiga {

/// Column-major 4x4 matrix: m[column * 4 + row]. Points are column vectors.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 identity() { return {}; }
  /// Translation * rotation * scale.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  /// Perspective projection for a left-handed view space looking down +Z, depth to GL's [-1, 1].
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                float farPlane);

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  Matrix4x4 operator*(const Matrix4x4& b) const;
  Vector4 operator*(Vector4 v) const;
  Vector3 MultiplyPoint(Vector3 p) const;  ///< with the perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
};

}  // namespace taiga
