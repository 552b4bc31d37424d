/*
 * Picks levels of detail by distance and decides which copies to free or draw. It holds no record
 * of what is resident: the caller passes that in, along with the budget Drawn lowers.
 */
#include "platform/render/LodResidency.h"

#include <cstdlib>

namespace taiga {

int LodResidency::Wanted(float distance, const float (&ends)[kLevels]) {
  for (int level = 0; level < kLevels; ++level)
    if (distance < ends[level]) return level;
  return -1;
}

bool LodResidency::Frees(int level, float distance, const float (&ends)[kLevels]) const {
  return level >= 0 && level < kLevels && distance > ends[level] + keepMargin;
}

int LodResidency::Drawn(int wanted, const bool (&resident)[kLevels], int& budget) {
  if (wanted < 0 || wanted >= kLevels) return -1;
  if (resident[wanted]) return wanted;
  int fallback = -1;
  for (int level = 0; level < kLevels; ++level)
    // Nearest to the wanted level; at equal steps the finer one, which looks no worse.
    if (resident[level] && (fallback < 0 || std::abs(level - wanted) < std::abs(fallback - wanted))) fallback = level;
  // With no fallback the budget is spent even at 0, so it can go negative.
  if (budget > 0 || fallback < 0) {
    --budget;
    return wanted;
  }
  return fallback;
}

}  // namespace taiga
