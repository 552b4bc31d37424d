#include "platform/physics/MeshCollider.h"

namespace taiga {

TAIGA_REGISTER_DERIVED(MeshCollider, Collider)

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) { t.Field("convex", &MeshCollider::convex); }

// The scaled copy is kept while mesh and scale stay the same, so the world sees an unchanged shape.
ColliderGeometry MeshCollider::Shape(Vector3 scale) const {
  ColliderGeometry s;
  s.type = ShapeType::Mesh;
  s.convex = convex;
  if (!mesh_) return s;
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
