/*
 * Draws all values from one static four-word state that Next() advances; integers take it modulo a
 * span, floats take its top 24 bits through value(), and the shape functions build on the float
 * Range. InitState replaces the whole state, so the same seed and the same order of calls give the
 * same results. Nothing locks the state, so calls from several threads would race.
 */
#include "platform/math/Random.h"

namespace taiga::Random {
namespace {

uint32_t gState[4] = {0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x85a308d3u};

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t Next() {
  uint32_t result = Rotl(gState[1] * 5u, 7) * 9u;
  uint32_t t = gState[1] << 9;
  gState[2] ^= gState[0];
  gState[3] ^= gState[1];
  gState[1] ^= gState[2];
  gState[0] ^= gState[3];
  gState[2] ^= t;
  gState[3] = Rotl(gState[3], 11);
  return result;
}

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

void InitState(uint64_t seed) {
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  gState[0] = uint32_t(a);
  gState[1] = uint32_t(a >> 32);
  gState[2] = uint32_t(b);
  // The forced bit keeps the state from being all zero, which the generator could never leave.
  gState[3] = uint32_t(b >> 32) | 1u;
}

int Range(int min, int max) {
  if (max <= min) return min;
  // The 64-bit difference cannot overflow for far-apart bounds. Range(-2, 3) has span 5, so the
  // remainder 0..4 gives -2..2.
  uint32_t span = uint32_t(int64_t(max) - int64_t(min));
  return int(int64_t(min) + int64_t(Next() % span));
}

// 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
float value() { return float(Next() >> 8) / float((1u << 24) - 1u); }

float Range(float min, float max) { return min + (max - min) * value(); }

Vector2 insideUnitCircle() {
  for (;;) {
    // Braces fix the draws' left-to-right order, which a seeded run relies on.
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 insideUnitSphere() {
  for (;;) {
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 onUnitSphere() {
  for (;;) {
    Vector3 p = insideUnitSphere();
    float m = p.magnitude();
    // Points too near the centre are redrawn, which keeps the division well away from zero.
    if (m > 1e-3f) return p / m;
  }
}

Quaternion rotation() {
  Vector3 axis = onUnitSphere();
  return Quaternion::AngleAxis(Range(0.0f, 360.0f), axis);
}

}  // namespace taiga::Random
