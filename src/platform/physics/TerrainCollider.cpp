/*
 * Turns the terrain's content fields into a TerrainData and hands its height grid to physics as a
 * heightfield shape. The fields are read once, when data() first finds data_ empty; OnCreated
 * forces that, and data given earlier through SetData takes precedence.
 */
#include "platform/physics/TerrainCollider.h"

namespace taiga {

TAIGA_REGISTER_DERIVED(TerrainCollider, Collider)

void TerrainCollider::Reflect(TypeBuilder<TerrainCollider>& t) {
  TAIGA_FIELDS(t, TerrainCollider, size, resolution, heights, mapWidth, mapHeight, layers, weights);
}

void TerrainCollider::OnCreated() { data(); }

TerrainData& TerrainCollider::data() {
  if (data_) return *data_;
  data_ = std::make_shared<TerrainData>(resolution, size, mapWidth, mapHeight, layers);
  const int n = data_->resolution();
  // Compared with the grid's own resolution, which is at least 2; a list of another length is
  // ignored and the terrain stays flat.
  if (int(heights.size()) == n * n)
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) data_->SetHeight(x, z, heights[size_t(z) * n + x]);
  const int w = data_->mapWidth(), h = data_->mapHeight(), l = data_->layerCount();
  // As with heights, a list of the wrong length leaves each cell fully on layer 0.
  if (int(weights.size()) == w * h * l)
    for (int z = 0; z < h; ++z)
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < l; ++k) data_->SetWeight(x, z, k, weights[(size_t(z) * w + x) * l + k]);
  return *data_;
}

// Terrain ignores its object's scale (its size says how large it is).
ColliderGeometry TerrainCollider::Shape(Vector3) const {
  ColliderGeometry s;
  s.type = ShapeType::Heightfield;
  s.heightfield = data().shape();
  return s;
}

}  // namespace taiga
