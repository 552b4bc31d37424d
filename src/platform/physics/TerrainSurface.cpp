/*
 * Reads the terrain's layer weights under a world position. Only the terrain's position is
 * subtracted, so its rotation and scale don't affect which cell is read.
 */
#include "platform/physics/TerrainSurface.h"

#include "platform/engine/Engine.h"
#include "platform/physics/TerrainCollider.h"

namespace taiga {

std::vector<float> TerrainSurface::GetTextureMix(Vector3 position) {
  TerrainCollider* terrain = Engine::Current().FindObjectOfType<TerrainCollider>();
  return terrain ? GetTextureMix(*terrain, position) : std::vector<float>{};
}

std::vector<float> TerrainSurface::GetTextureMix(const TerrainCollider& terrain, Vector3 position) {
  const Vector3 origin = terrain.transform().position();
  return terrain.data().TextureMix(position.x - origin.x, position.z - origin.z);
}

}  // namespace taiga
