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
  void SetMesh(std::shared_ptr<const MeshShape> mesh) { mesh_ = std::move(mesh); movable_.reset(); moved_ = false; }
  /// As SetMesh, for triangles that MoveVertices will move (give it a refitMargin).
  void SetMesh(std::shared_ptr<MeshShape> mesh) {
    SetMesh(std::shared_ptr<const MeshShape>(mesh));
    movable_ = std::move(mesh);
  }
  const std::shared_ptr<const MeshShape>& mesh() const { return mesh_; }
  /// Moves the vertices of the mesh set last (same count; otherwise it is set anew): the physics world
  /// refits the triangles in place at its next step, cheap enough for ground pressed in every frame.
  /// `changedMin`/`changedMax` bound the moved vertices' old and new positions (object space, unscaled).
  void MoveVertices(const std::vector<Vector3>& vertices, Vector3 changedMin, Vector3 changedMax);
  /// For the physics system: the moved region since the last call, false when nothing moved.
  bool TakeMovedBounds(Vector3& changedMin, Vector3& changedMax);
  ColliderGeometry Shape(Vector3 scale) const override;

  static void Reflect(TypeBuilder<MeshCollider>& t);

 private:
  std::shared_ptr<const MeshShape> mesh_;
  std::shared_ptr<MeshShape> movable_;  ///< mesh_ when MoveVertices made it our own
  bool moved_ = false;
  Vector3 movedMin_, movedMax_;
  mutable std::shared_ptr<const MeshShape> scaled_;
  mutable Vector3 scaledFor_;
};

}  // namespace taiga
