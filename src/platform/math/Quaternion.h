#pragma once

#include "platform/math/Vector3.h"

namespace taiga {

/// Rotation quaternion (x, y, z, w), Hamilton product; `a * b` applies b first.
/// Euler angles are degrees (pitch x, yaw y, roll z) built as Qy * Qx * Qz.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  /// Rotation from Euler angles in degrees: roll about Z, then pitch about X, then yaw about Y.
  static Quaternion Euler(float pitch, float yaw, float roll);
  static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// +Z along forward, +Y as close to up as possible; identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  /// Spherical interpolation, t clamped to [0, 1], shorter arc.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Normalised linear interpolation, t clamped, shorter arc.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Angle between two rotations in degrees, 0..180.
  static float Angle(Quaternion a, Quaternion b);

  /// Euler read-out in degrees, each angle in [0, 360); pitch is in [0, 90] or [270, 360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const;
  /// Angle in degrees and unit axis of this rotation.
  void ToAngleAxis(float& degrees, Vector3& axis) const;

  Quaternion operator*(Quaternion b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  /// Rotates a vector: q v q*.
  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  /// Two rotations are equal when they rotate alike (|dot| close to 1).
  bool operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
  bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace taiga
