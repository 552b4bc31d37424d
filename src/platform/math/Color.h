/*
 * Colour value type whose operators treat alpha like the other channels and do not clamp, so
 * results can leave 0..1.
 */
#pragma once

#include "platform/math/Mathf.h"

namespace taiga {

/// Linear RGBA colour, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Alpha scales too: white() * 0.5f has alpha 0.5, whereas gray() keeps alpha 1.
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Exact float comparison: colours that reach the same shade by different arithmetic can compare
  // unequal.
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  /// Clamped lerp of every channel.
  static Color Lerp(Color x, Color y, float t) { t = Mathf::Clamp01(t); return x + (y - x) * t; }
};

}  // namespace taiga
