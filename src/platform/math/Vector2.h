/*
 * Supplies two-float value arithmetic, defined inline and passing vectors by value. Lengths,
 * distances and angles build on sqrMagnitude() or magnitude(), and Lerp and Angle take their
 * clamping from Mathf. Equality has a tolerance, so it is not transitive and does not suit hashing
 * or ordering.
 */
#pragma once

#include <cmath>

#include "platform/math/Mathf.h"

namespace taiga {

/// 2D vector (UI coordinates, touch positions, joystick axes).
struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  float sqrMagnitude() const { return x * x + y * y; }
  /// Zero vector when the length is below 1e-5.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  // There is no range check: 0 gives x and any other index gives y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  /// Approximate: squared distance below 1e-10.
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  bool operator!=(Vector2 o) const { return !(*this == o); }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    // The vector (3, 4) with maxLength 2.5 has length 5, is scaled by 0.5 and becomes (1.5, 2).
    // With a non-negative maxLength a zero vector takes the other branch, so its length is never a
    // divisor.
    float m = v.magnitude();
    return m > maxLength ? v * (maxLength / m) : v;
  }
  /// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
  static float Angle(Vector2 a, Vector2 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN;
    // the clamp prevents that.
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::kRad2Deg;
  }
};

inline Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace taiga
