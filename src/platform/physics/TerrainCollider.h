#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/TerrainData.h"

namespace taiga {

/// The terrain: a heightfield collider whose grid corner is at its object's position, and the texture
/// layer weights the wheels read (TerrainSurface). Built from content fields when it is created, or given
/// by code with SetData. Content fields: size (m), resolution (samples a side), heights (resolution^2 values
/// 0..1, row by row along +X, rows along +Z; empty = flat), mapWidth, mapHeight, layers, weights
/// (mapWidth * mapHeight * layers values, cell by cell, layers innermost; empty = all layer 0).
/// Terrain is static geometry.
class TerrainCollider : public Collider {
  TAIGA_COMPONENT(TerrainCollider)

 public:
  Vector3 size{100, 20, 100};
  int resolution = 33;
  std::vector<float> heights;
  int mapWidth = 16;
  int mapHeight = 16;
  int layers = 1;
  std::vector<float> weights;

  /// The terrain data (built from the fields on first use).
  TerrainData& data();
  const TerrainData& data() const { return const_cast<TerrainCollider*>(this)->data(); }
  void SetData(std::shared_ptr<TerrainData> data) { data_ = std::move(data); }
  ColliderGeometry Shape(Vector3 scale) const override;

  void OnCreated() override;
  static void Reflect(TypeBuilder<TerrainCollider>& t);

 private:
  std::shared_ptr<TerrainData> data_;
};

}  // namespace taiga
