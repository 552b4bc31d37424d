#pragma once

#include <string>

#include "world/map/FlatMesh.h"

namespace taiga {

/// The forest's models, built from a few facets in the map's low-poly style, in metres with the foot at
/// the origin: "spruce", "pine", "birch", "bush", "rock", "stump". Each has `kVariants` colour variants
/// (a forest of one green looks painted) and a cheap far version of a few triangles (empty for models too
/// small to see from afar).
class TreeModels {
 public:
  static constexpr int kVariants = 3;
  /// False for an unknown model name.
  static bool Known(const std::string& model);
  static FlatMesh Near(const std::string& model, int variant);
  static FlatMesh Far(const std::string& model, int variant);
  /// Radius and height (m, unscaled) of the solid trunk a truck hits; 0 radius for none.
  static float TrunkRadius(const std::string& model);
  static float TrunkHeight(const std::string& model);
};

}  // namespace taiga
