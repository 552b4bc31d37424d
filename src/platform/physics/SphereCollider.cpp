/*
 * Gives the physics code a sphere whose radius follows its object's scale, and lists the fields
 * that content can set.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

namespace taiga {

TAIGA_REGISTER_DERIVED(SphereCollider, Collider)

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  TAIGA_FIELDS(t, SphereCollider, center, radius);
}

ColliderGeometry SphereCollider::Shape(Vector3 scale) const {
  ColliderGeometry s;
  s.type = ShapeType::Sphere;
  // Absolute values keep the radius positive under mirroring: radius 0.5 with scale (1, -3, 2)
  // gives 1.5.
  s.radius = std::fabs(radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return s;
}

}  // namespace taiga
