/*
 * Keeps one process-wide table of 32 layer names, which lookups scan and SetName changes.
 */
#include "platform/engine/Layers.h"

#include <array>

namespace taiga::Layers {
namespace {

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

// The empty name is refused, or it would match the first unnamed layer. The -1 result must not
// reach Mask, where a negative shift is undefined.
int FromName(const std::string& name) {
  auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (!name.empty() && names[i] == name) return i;
  return -1;
}

std::string Name(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

void SetName(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) Names()[layer] = name;
}

}  // namespace taiga::Layers
