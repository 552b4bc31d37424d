/*
 * Repeatable randomness for the map: a sequential generator, and noise that hashes lattice corners
 * and blends between them, so that a point's value depends only on its coordinates and the seed.
 */
#include "world/map/MapNoise.h"

#include <cmath>

namespace taiga {

uint64_t MapRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float MapRandom::Value() { return float(Next() >> 40) / float(1ull << 24); }

namespace {

float Lattice(int x, int z, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(z) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return float(h & 0xFFFFFF) / float(0x7FFFFF) - 1.0f;
}

float Fade(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float ValueNoise(float x, float z, uint32_t seed) {
  // Floor, unlike a plain cast, also works below zero: x = -0.3 gives cell -1 and 0.7 within it.
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = int(fx), iz = int(fz);
  const float tx = Fade(x - fx), tz = Fade(z - fz);
  const float a = Lattice(ix, iz, seed), b = Lattice(ix + 1, iz, seed);
  const float c = Lattice(ix, iz + 1, seed), d = Lattice(ix + 1, iz + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

float FractalNoise(float x, float z, uint32_t seed, int octaves) {
  float sum = 0, amplitude = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += ValueNoise(x, z, seed + uint32_t(o) * 101u) * amplitude;
    norm += amplitude;
    amplitude *= 0.5f;
    x *= 2.03f;
    z *= 2.03f;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the range of a single layer.
  return norm > 0 ? sum / norm : 0;
}

}  // namespace taiga
