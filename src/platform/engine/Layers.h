#pragma once

#include <cstdint>
#include <string>

namespace taiga {

/// The 32 layers (0..31) and their names; a layer mask is a bit set.
namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;  ///< left out of "all ray-cast layers"
inline constexpr int kUI = 5;
/// Every layer but Ignore Raycast.
inline constexpr uint32_t kAllRaycastLayers = ~(1u << kIgnoreRaycast);

/// Layer number for a name ("Default", "Ignore Raycast", "UI", or a game layer), -1 when unknown.
int FromName(const std::string& name);
/// Name of a layer, empty when it has none.
std::string Name(int layer);
/// Gives a layer a name (the game's layer table).
void SetName(int layer, const std::string& name);
inline uint32_t Mask(int layer) { return 1u << layer; }

}  // namespace Layers
}  // namespace taiga
