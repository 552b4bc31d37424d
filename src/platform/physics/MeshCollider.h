#pragma once

#include "platform/physics/Collider.h"

namespace taiga {

/// A triangle-mesh collider: exact triangles on static geometry, the convex hull on moving bodies (or
/// when `convex`). The mesh is given by code (the object's render mesh, a generated shape) through SetMesh.
/// Content fields: convex.
class MeshCollider : public Collider {
  TAIGA_COMPONENT(MeshCollider)

 public:
  bool convex = false;

  /// Sets the triangles (object space, unscaled); takes effect at the next physics step.
  void SetMesh(std::shared_ptr<const MeshShape> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<const MeshShape>& mesh() const { return mesh_; }
  ColliderGeometry Shape(Vector3 scale) const override;

  static void Reflect(TypeBuilder<MeshCollider>& t);

 private:
  std::shared_ptr<const MeshShape> mesh_;
  mutable std::shared_ptr<const MeshShape> scaled_;
  mutable Vector3 scaledFor_;
};

}  // namespace taiga
