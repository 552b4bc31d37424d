#pragma once

#include <cstdint>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"

namespace taiga {

/// The one seeded generator of the process (xoshiro128**): a run with `--seed N` repeats exactly.
namespace Random {

void InitState(uint64_t seed);
/// Integer in [min, max); max <= min gives min.
int Range(int min, int max);
/// Float in [min, max], both ends included.
float Range(float min, float max);
/// Float in [0, 1].
float value();
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();
Quaternion rotation();

}  // namespace Random
}  // namespace taiga
