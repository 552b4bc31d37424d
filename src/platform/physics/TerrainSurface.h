#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace taiga {

class TerrainCollider;

/// The game's terrain helper: the texture-layer weights of the terrain under a world position.
class TerrainSurface {
 public:
  /// Weights of the active terrain's layers at `position` (one per layer, in layer order), read from the
  /// weight-map cell x = int((position.x - p.x) / size.x * W), z = int((position.z - p.z) / size.z * H) with p
  /// the terrain's position; empty when the scene has no terrain.
  static std::vector<float> GetTextureMix(Vector3 position);
  /// As above for a given terrain.
  static std::vector<float> GetTextureMix(const TerrainCollider& terrain, Vector3 position);
};

}  // namespace taiga
