#pragma once

#include <memory>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace taiga {

/// A terrain: a square height grid and a texture-layer weight map over the same area. The terrain's
/// origin (its scene object's position) is the grid corner; it spans `size.x` along +X and `size.z` along
/// +Z, heights 0..`size.y`.
class TerrainData {
 public:
  /// A flat terrain of `resolution` x `resolution` height samples and a weight map of `mapWidth` x
  /// `mapHeight` cells with `layers` layers, every cell fully on layer 0.
  TerrainData(int resolution, Vector3 size, int mapWidth, int mapHeight, int layers);

  int resolution() const { return heights_->resolution; }
  Vector3 size() const { return heights_->size; }
  /// Height 0..1 of sample (x, z); writes are clamped to 0..1.
  float GetHeight(int x, int z) const;
  void SetHeight(int x, int z, float height01);
  /// Terrain height in metres at a point in the terrain's space (bilinear over the grid).
  float SampleHeight(float localX, float localZ) const;
  /// The height grid as the collider uses it (copy on write: edits after building a collider do not
  /// change that collider).
  std::shared_ptr<const HeightfieldShape> shape() const { return heights_; }

  int mapWidth() const { return mapWidth_; }
  int mapHeight() const { return mapHeight_; }
  int layerCount() const { return layers_; }
  /// Weight of layer `layer` in cell (x, z) of the weight map.
  float GetWeight(int x, int z, int layer) const;
  void SetWeight(int x, int z, int layer, float weight);
  /// Layer weights at a point in the terrain's space (relative to its origin), one per layer in layer
  /// order: the cell x = int(localX / size.x * mapWidth), z = int(localZ / size.z * mapHeight), clamped to
  /// the map so points off the terrain read its edge.
  std::vector<float> TextureMix(float localX, float localZ) const;

 private:
  std::shared_ptr<HeightfieldShape> Writable();

  std::shared_ptr<HeightfieldShape> heights_;
  int mapWidth_, mapHeight_, layers_;
  std::vector<float> weights_;  ///< [(z * mapWidth + x) * layers + layer]
};

}  // namespace taiga
