/*
 * Registers the box collider with its content fields and turns its size into box geometry.
 */
#include "platform/physics/BoxCollider.h"

namespace taiga {

TAIGA_REGISTER_DERIVED(BoxCollider, Collider)

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  TAIGA_FIELDS(t, BoxCollider, center, size);
}

ColliderGeometry BoxCollider::Shape(Vector3 scale) const {
  ColliderGeometry s;
  s.type = ShapeType::Box;
  const Vector3 scaled = Vector3::Scale(size, scale);
  // A mirrored object has a negative scale: size 2 at scale -3 must give 6.
  s.size = {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)};
  return s;
}

}  // namespace taiga
