#pragma once

#include <cstdint>

namespace taiga {

/// The map's own random numbers: a small generator seeded by the map recipe, so that the world comes out
/// the same whatever `--seed` the run uses (that seed drives gameplay randomness, not the map).
class MapRandom {
 public:
  explicit MapRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  /// Uniform 64-bit value (splitmix64).
  uint64_t Next();
  /// Uniform float in [0, 1).
  float Value();
  /// Uniform float in [lo, hi).
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

 private:
  uint64_t state_;
};

/// Smooth value noise in about -1..1 at a point of the ground plane, one lattice cell per unit.
float ValueNoise(float x, float z, uint32_t seed);
/// Sum of `octaves` value-noise layers, each twice as fine and half as strong; about -1..1.
float FractalNoise(float x, float z, uint32_t seed, int octaves);

}  // namespace taiga
