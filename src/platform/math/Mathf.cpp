/*
 * Implements interpolation, wrapping and stepping for scalars and for angles in degrees. The angle
 * functions rest on Repeat, through DeltaAngle, to find the shorter way round. No state is held
 * here; SmoothDamp keeps its velocity in the caller's variable.
 */
#include "platform/math/Mathf.h"

#include <algorithm>

namespace taiga::Mathf {

float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  // Also works for a descending range: (10, 0, 2.5) gives -7.5 / -10 = 0.75.
  return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
  // floor makes negative input wrap upwards: (-30, 360) gives 330. The clamp catches rounding just
  // outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  // The target is restated as current + d to go the short way; the result is not wrapped, so (350,
  // 10, 15) gives 365.
  return MoveTowards(current, current + d, maxDelta);
}

// SEMANTICS "Scalar and vector helpers": t = clamp01(t); t = -2t^3 + 3t^2.
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Game Programming Gems 4, ch. 1.10: exact solution of a critically damped spring.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Polynomial approximation of exp(-x).
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // Shifts the target by the clamped distance, which is how maxSpeed limits the motion.
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float result = target + (change + temp) * e;
  if ((original - current > 0.0f) == (result > original)) {
    result = original;
    velocity = (result - original) / deltaTime;
  }
  return result;
}

bool Approximately(float a, float b) {
  // The tiny floor lets two zeros pass the strict comparison.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

float Round(float v) { return std::nearbyint(v); }  // default FE_TONEAREST: halves to even

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace taiga::Mathf
