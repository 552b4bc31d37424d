#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFrame.h"

namespace taiga {

class Mesh;

/// Many copies of one model drawn without a scene object each (a forest, a field of rocks): the copies are
/// kept in square cells of the ground plane, and each frame only cells inside the view and nearer than
/// `maxDistance` are drawn, with the near mesh up to `lodDistance` (or to `midDistance` when a middle
/// mesh is set, the middle mesh from there) and the cheap far mesh beyond it. The frame's graphics
/// quality scales every distance. Filled by code (there are no content fields); the copies do not move.
class MeshInstances : public Component {
  TAIGA_COMPONENT(MeshInstances)
 public:
  float cellSize = 64;       ///< metres, side of a cell
  float lodDistance = 120;   ///< metres from the camera to a cell's nearest point where the far mesh starts
  float maxDistance = 900;   ///< metres; cells farther away are not drawn
  float midDistance = 0;     ///< metres where the middle mesh starts (used only when one is set)
  /// Metres past a level's band before the GPU copy of an on-demand mesh is freed (LodResidency); such
  /// copies are made again, paced by the frame's upload budget, when the camera comes back.
  float keepMargin = 100;

  /// The two meshes and the material (the far mesh may be null: the near one is drawn at every distance).
  void SetModel(std::shared_ptr<Mesh> nearMesh, std::shared_ptr<Mesh> farMesh, std::shared_ptr<Material> material);
  /// A mesh between the near and the far one, drawn from `midDistance` to `lodDistance`.
  void SetMiddleMesh(std::shared_ptr<Mesh> midMesh) { mid_ = std::move(midMesh); }
  /// Adds a copy placed by `model` (mesh space to world). Call before the first frame is drawn.
  void Add(const Matrix4x4& model);
  int count() const { return count_; }

  /// For the render system, with the GL context current: appends this frame's batches for a camera of
  /// the given aspect ratio, frees the GPU copies of on-demand meshes left far behind and takes the
  /// copies it makes from the frame's upload budget.
  void AddBatches(RenderFrame& frame, float aspect) const;

 private:
  struct Cell {
    Bounds bounds;
    std::vector<Matrix4x4> models;
  };
  Cell& CellAt(Vector3 p);

  std::shared_ptr<Mesh> near_, mid_, far_;
  std::shared_ptr<Material> material_;
  std::vector<Cell> cells_;
  std::vector<std::pair<long long, size_t>> index_;  ///< cell key to position in cells_, sorted
  int count_ = 0;
};

}  // namespace taiga
