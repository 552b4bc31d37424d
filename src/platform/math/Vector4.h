/*
 * Extends the three-float vector with w, treating all four components alike in sums, dot products,
 * interpolation and comparison. Mathf arrives through Vector3.h.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace taiga {

/// 4D vector (shader values, homogeneous points).
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

  // Drops w without dividing by it, so a homogeneous point needs its own perspective divide.
  Vector3 xyz() const { return {x, y, z}; }
  // There is no range check: any index other than 0, 1 and 2 gives w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  // The tolerance is on the squared 4D distance, so a difference in w alone can make two vectors
  // unequal.
  bool operator==(Vector4 o) const { return Dot(*this - o, *this - o) < 1e-10f; }
  bool operator!=(Vector4 o) const { return !(*this == o); }
};

}  // namespace taiga
