/*
 * Supplies a collider's triangles at its scale and moves them in place between physics steps.
 * Shape caches a scaled copy, MoveVertices rewrites that copy together with the mesh, and the
 * touched region builds up until TakeMovedBounds collects it.
 */
#include "platform/physics/MeshCollider.h"

namespace taiga {

TAIGA_REGISTER_DERIVED(MeshCollider, Collider)

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) { TAIGA_FIELDS(t, MeshCollider, convex); }

// The scaled copy is kept while mesh and scale stay the same, so the world sees an unchanged shape.
ColliderGeometry MeshCollider::Shape(Vector3 scale) const {
  ColliderGeometry s;
  s.type = ShapeType::Mesh;
  s.convex = convex;
  if (!mesh_) return s;
  // At unit scale the mesh itself is shared and no copy is made.
  if (scale == Vector3::one()) {
    s.mesh = mesh_;
    return s;
  }
  if (!scaled_ || scaledFor_ != scale || scaled_->triangles.size() != mesh_->triangles.size()) {
    auto copy = std::make_shared<MeshShape>(*mesh_);
    for (Vector3& v : copy->vertices) v = Vector3::Scale(v, scale);
    scaled_ = copy;
    scaledFor_ = scale;
  }
  s.mesh = scaled_;
  return s;
}

}  // namespace taiga

namespace taiga {

void MeshCollider::MoveVertices(const std::vector<Vector3>& vertices, Vector3 changedMin, Vector3 changedMax) {
  if (!mesh_ || mesh_->vertices.size() != vertices.size()) {
    auto fresh = std::make_shared<MeshShape>(mesh_ ? *mesh_ : MeshShape{});
    fresh->vertices = vertices;
    // The pointer is to a non-const mesh, so this picks the overload that sets movable_, and later
    // moves can work in place.
    SetMesh(std::move(fresh));
    return;
  }
  if (!movable_) {
    // Set as a fixed mesh: made our own and built once anew, then moved in place.
    auto own = std::make_shared<MeshShape>(*mesh_);
    own->vertices = vertices;
    SetMesh(std::move(own));
    // Dropping the copy makes Shape scale the new vertices.
    scaled_.reset();
    return;
  }
  movable_->vertices = vertices;
  // The copy is overwritten rather than replaced, so Shape goes on returning the same pointer.
  if (scaled_)
    for (size_t i = 0; i < vertices.size() && i < scaled_->vertices.size(); ++i)
      const_cast<MeshShape&>(*scaled_).vertices[i] = Vector3::Scale(vertices[i], scaledFor_);
  Vector3 lo = scaled_ ? Vector3::Scale(changedMin, scaledFor_) : changedMin;
  Vector3 hi = scaled_ ? Vector3::Scale(changedMax, scaledFor_) : changedMax;
  // A negative scale swaps the bounds: 1 to 2 scaled by -1 gives -1 to -2, sorted here to -2 to
  // -1.
  Vector3 a = Vector3::Min(lo, hi), b = Vector3::Max(lo, hi);
  // Several moves before one step merge into a single box; the first after a collection starts
  // afresh.
  movedMin_ = moved_ ? Vector3::Min(movedMin_, a) : a;
  movedMax_ = moved_ ? Vector3::Max(movedMax_, b) : b;
  moved_ = true;
}

bool MeshCollider::TakeMovedBounds(Vector3& changedMin, Vector3& changedMax) {
  if (!moved_) return false;
  changedMin = movedMin_;
  changedMax = movedMax_;
  moved_ = false;
  return true;
}

}  // namespace taiga
