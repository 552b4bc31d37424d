/*
 * Stores a terrain's heights as 0..1 samples beside its layer weights, and answers queries at
 * points measured from the grid's corner. The constructor raises every count to a usable minimum,
 * and the index arithmetic in the other methods relies on that. Height edits pass through
 * Writable, which protects shapes already handed out; weights are held here alone and change in
 * place.
 */
#include "platform/physics/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace taiga {

TerrainData::TerrainData(int resolution, Vector3 size, int mapWidth, int mapHeight, int layers)
    : heights_(std::make_shared<HeightfieldShape>()),
      mapWidth_(std::max(mapWidth, 1)),
      mapHeight_(std::max(mapHeight, 1)),
      layers_(std::max(layers, 1)) {
  // Two samples a side make the smallest grid with a cell; SampleHeight's clamp to resolution - 2
  // would go negative below that.
  heights_->resolution = std::max(resolution, 2);
  heights_->size = size;
  heights_->heights.assign(size_t(heights_->resolution) * heights_->resolution, 0.0f);
  weights_.assign(size_t(mapWidth_) * mapHeight_ * layers_, 0.0f);
  for (size_t cell = 0; cell < size_t(mapWidth_) * mapHeight_; ++cell) weights_[cell * layers_] = 1.0f;
}

// Reads beyond the grid return the nearest edge sample, whereas SetHeight ignores such positions.
float TerrainData::GetHeight(int x, int z) const {
  const int n = heights_->resolution;
  return heights_->heights[size_t(std::clamp(z, 0, n - 1)) * n + std::clamp(x, 0, n - 1)];
}

// A use count above 1 means a shape() result is still held elsewhere. After the copy this object
// is the sole owner, so a run of edits copies the grid once rather than per sample.
std::shared_ptr<HeightfieldShape> TerrainData::Writable() {
  if (heights_.use_count() > 1) heights_ = std::make_shared<HeightfieldShape>(*heights_);
  return heights_;
}

void TerrainData::SetHeight(int x, int z, float h) {
  const int n = heights_->resolution;
  if (x < 0 || z < 0 || x >= n || z >= n) return;
  Writable()->heights[size_t(z) * n + x] = Mathf::Clamp01(h);
}

float TerrainData::SampleHeight(float localX, float localZ) const {
  const float cells = float(heights_->resolution - 1);
  const float gx = Mathf::Clamp(localX / heights_->size.x * cells, 0.0f, cells);
  const float gz = Mathf::Clamp(localZ / heights_->size.z * cells, 0.0f, cells);
  // At the far edge of a 33-sample grid gx is 32, so x0 becomes 31 with fx = 1 and the last sample
  // is read exactly.
  const int x0 = std::min(int(gx), heights_->resolution - 2), z0 = std::min(int(gz), heights_->resolution - 2);
  const float fx = gx - x0, fz = gz - z0;
  const float h0 = Mathf::LerpUnclamped(GetHeight(x0, z0), GetHeight(x0 + 1, z0), fx);
  const float h1 = Mathf::LerpUnclamped(GetHeight(x0, z0 + 1), GetHeight(x0 + 1, z0 + 1), fx);
  return Mathf::LerpUnclamped(h0, h1, fz) * heights_->size.y;
}

float TerrainData::GetWeight(int x, int z, int layer) const {
  if (x < 0 || z < 0 || x >= mapWidth_ || z >= mapHeight_ || layer < 0 || layer >= layers_) return 0;
  return weights_[(size_t(z) * mapWidth_ + x) * layers_ + layer];
}

// Weights are stored as given, neither clamped nor normalised across the layers.
void TerrainData::SetWeight(int x, int z, int layer, float w) {
  if (x < 0 || z < 0 || x >= mapWidth_ || z >= mapHeight_ || layer < 0 || layer >= layers_) return;
  weights_[(size_t(z) * mapWidth_ + x) * layers_ + layer] = w;
}

// The game's terrain helper reads one map cell: the integer part of the position's fraction of the
// terrain times the map size. Off the terrain the cell is clamped to the edge rather than read outside
// the map.
std::vector<float> TerrainData::TextureMix(float localX, float localZ) const {
  // With size 100 and 16 cells, 40 gives 6.4 and so cell 6; 100 gives 16, clamped to 15.
  const int x = std::clamp(int(localX / heights_->size.x * float(mapWidth_)), 0, mapWidth_ - 1);
  const int z = std::clamp(int(localZ / heights_->size.z * float(mapHeight_)), 0, mapHeight_ - 1);
  std::vector<float> mix(static_cast<size_t>(layers_));
  for (int l = 0; l < layers_; ++l) mix[l] = GetWeight(x, z, l);
  return mix;
}

}  // namespace taiga
