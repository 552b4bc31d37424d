#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShapeDesc.h"

namespace taiga {

/// Holds the mesh an object draws. Content describes a generated shape:
/// {"type": "MeshFilter", "shape": "box", "size": [2, 1, 4]}; objects with the same description share one
/// mesh (and so draw instanced). `mesh()` gives this object its own copy to rewrite (deformation, damage).
class MeshFilter : public Component {
  TAIGA_COMPONENT(MeshFilter)
 public:
  std::string shape;                 ///< box, cylinder, cone, capsule, sphere, plane; empty: set by code
  Vector3 size = Vector3::one();     ///< box edges, plane width (x) and depth (z), metres
  float radius = 0.5f;               ///< metres
  float height = 1.0f;               ///< metres
  int segments = 16;                 ///< around Y
  int subdivisions = 1;              ///< plane cells per side

  static void Reflect(TypeBuilder<MeshFilter>& t);
  void OnCreated() override;

  /// The mesh drawn, possibly shared with other objects (do not write through it).
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); unique_ = false; }
  /// This object's own mesh, copied from the shared one on first call; writes show next frame.
  Mesh& mesh();
  ShapeDesc desc() const;

 private:
  std::shared_ptr<Mesh> mesh_;
  bool unique_ = false;
};

}  // namespace taiga
