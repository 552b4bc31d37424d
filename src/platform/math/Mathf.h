#pragma once

#include <cmath>
#include <cstdint>

namespace taiga {

/// Scalar helpers with the engine's exact conventions (clamped lerps, halves-to-even rounding).
namespace Mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1.401298e-45f;  ///< smallest positive denormal float
inline constexpr float kInfinity = INFINITY;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }  ///< 1 for zero, as the logic expects
inline float Abs(float v) { return std::fabs(v); }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }

/// a + (b - a) * clamp01(t)
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// clamp01((v - a) / (b - a)), 0 when a == b.
float InverseLerp(float a, float b, float v);
/// t - floor(t / length) * length, clamped to [0, length].
float Repeat(float t, float length);
float PingPong(float t, float length);
/// Shortest signed difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
/// Critically damped spring toward target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
bool Approximately(float a, float b);
/// Rounds to the nearest integer with halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float Round(float v);
int RoundToInt(float v);
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline bool IsFinite(float v) { return std::isfinite(v); }

}  // namespace Mathf
}  // namespace taiga
