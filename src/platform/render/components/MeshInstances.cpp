#include "platform/render/components/MeshInstances.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/SceneObject.h"
#include "platform/render/gl/Frustum.h"
#include "platform/render/LodResidency.h"
#include "platform/render/Mesh.h"

namespace taiga {

TAIGA_REGISTER(MeshInstances)

void MeshInstances::SetModel(std::shared_ptr<Mesh> nearMesh, std::shared_ptr<Mesh> farMesh,
                             std::shared_ptr<Material> material) {
  near_ = std::move(nearMesh);
  far_ = std::move(farMesh);
  material_ = std::move(material);
}

MeshInstances::Cell& MeshInstances::CellAt(Vector3 p) {
  const long long cx = (long long)std::floor(p.x / cellSize), cz = (long long)std::floor(p.z / cellSize);
  const long long key = (cx << 32) ^ (cz & 0xFFFFFFFFll);
  auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(key, size_t(0)),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
  if (it != index_.end() && it->first == key) return cells_[it->second];
  index_.insert(it, {key, cells_.size()});
  cells_.push_back({Bounds{p, Vector3::zero()}, {}});
  return cells_.back();
}

void MeshInstances::Add(const Matrix4x4& model) {
  const Vector3 p = model.MultiplyPoint3x4(Vector3::zero());
  Cell& cell = CellAt(p);
  if (near_) {
    // The cell's box is the union of its copies' boxes (not of their origins: a ground chunk's origin
    // is the corner of the whole map).
    const Bounds b = Frustum::TransformBounds(near_->bounds(), model);
    if (cell.models.empty()) {
      cell.bounds = b;
    } else {
      cell.bounds.Encapsulate(b.min());
      cell.bounds.Encapsulate(b.max());
    }
  }
  cell.models.push_back(model);
  ++count_;
}

void MeshInstances::AddBatches(RenderFrame& frame, float aspect) const {
  if (!near_ || !material_ || cells_.empty()) return;
  const CameraView& camera = frame.camera;
  const Frustum frustum(camera.ProjectionMatrix(aspect) * camera.ViewMatrix());
  const int layer = object().layer;
  const float drawLimit = std::min(maxDistance * frame.distanceScale, camera.farClip);
  const float farFrom = lodDistance * frame.lodScale;
  const float midFrom = mid_ ? std::min(midDistance * frame.lodScale, farFrom) : farFrom;
  constexpr int kLevels = LodResidency::kLevels;
  const float ends[kLevels] = {midFrom, farFrom, std::max(farFrom, drawLimit)};
  const Mesh* meshes[kLevels] = {near_.get(), mid_ ? mid_.get() : near_.get(), far_ ? far_.get() : near_.get()};
  InstanceBatch batches[kLevels];
  for (int level = 0; level < kLevels; ++level) batches[level] = {meshes[level], material_.get(), {}, layer};
  auto distanceTo = [&camera](const Cell& cell) {  // from the camera to the nearest point of the cell's box
    const Vector3 lo = cell.bounds.min(), hi = cell.bounds.max(), e = camera.position;
    const Vector3 nearest{std::clamp(e.x, lo.x, hi.x), std::clamp(e.y, lo.y, hi.y), std::clamp(e.z, lo.z, hi.z)};
    return Vector3::Distance(nearest, e);
  };
  // Only a mesh built on demand is freed and made again; the others keep their copy (and count as
  // resident). The cells share the meshes, so the nearest cell decides, and a mesh serving two levels is
  // freed once both let it go.
  bool resident[kLevels] = {true, true, true};
  if (meshes[0]->isOnDemand() || meshes[1]->isOnDemand() || meshes[2]->isOnDemand()) {
    float nearestCell = std::numeric_limits<float>::infinity();
    for (const Cell& cell : cells_) nearestCell = std::min(nearestCell, distanceTo(cell));
    const LodResidency residency{keepMargin};
    for (int level = 0; level < kLevels; ++level) {
      const Mesh* mesh = meshes[level];
      if (!mesh->isOnDemand()) continue;
      bool frees = mesh->hasGpu();
      for (int other = 0; other < kLevels && frees; ++other)
        if (meshes[other] == mesh) frees = residency.Frees(other, nearestCell, ends);
      if (frees) mesh->ReleaseGpu();
      resident[level] = mesh->hasGpu();
    }
  }
  for (const Cell& cell : cells_) {
    const float distance = distanceTo(cell);
    const int wanted = LodResidency::Wanted(distance, ends);
    if (wanted < 0 || distance > drawLimit || !frustum.IntersectsBounds(cell.bounds)) continue;
    const int drawn = LodResidency::Drawn(wanted, resident, frame.uploadBudget);
    resident[drawn] = true;  // made this frame if it was not: the next cell spends no budget on it again
    std::vector<Matrix4x4>& out = batches[drawn].models;
    out.insert(out.end(), cell.models.begin(), cell.models.end());
  }
  for (InstanceBatch& batch : batches)
    if (!batch.models.empty()) frame.batches.push_back(std::move(batch));
}

}  // namespace taiga
