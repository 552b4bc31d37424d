#include "platform/render/components/MeshInstances.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/render/gl/Frustum.h"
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
  InstanceBatch nearBatch{near_.get(), material_.get(), {}, layer};
  InstanceBatch midBatch{mid_ ? mid_.get() : near_.get(), material_.get(), {}, layer};
  InstanceBatch farBatch{far_ ? far_.get() : near_.get(), material_.get(), {}, layer};
  for (const Cell& cell : cells_) {
    // Distance from the camera to the nearest point of the cell's box.
    const Vector3 lo = cell.bounds.min(), hi = cell.bounds.max(), e = camera.position;
    const Vector3 nearest{std::clamp(e.x, lo.x, hi.x), std::clamp(e.y, lo.y, hi.y), std::clamp(e.z, lo.z, hi.z)};
    const float distance = Vector3::Distance(nearest, e);
    if (distance > drawLimit || !frustum.IntersectsBounds(cell.bounds)) continue;
    std::vector<Matrix4x4>& out = distance < midFrom ? nearBatch.models
                                  : distance < farFrom ? midBatch.models
                                                       : farBatch.models;
    out.insert(out.end(), cell.models.begin(), cell.models.end());
  }
  for (InstanceBatch* batch : {&nearBatch, &midBatch, &farBatch})
    if (!batch->models.empty()) frame.batches.push_back(std::move(*batch));
}

}  // namespace taiga
