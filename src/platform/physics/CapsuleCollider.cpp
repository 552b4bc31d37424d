#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace taiga {

TAIGA_REGISTER_DERIVED(CapsuleCollider, Collider)

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  TAIGA_FIELDS(t, CapsuleCollider, center, radius, height, direction);
}

// The length scales with the scale along the capsule's axis, the radius with the larger of the others.
ColliderGeometry CapsuleCollider::Shape(Vector3 scale) const {
  ColliderGeometry s;
  s.type = ShapeType::Capsule;
  s.direction = std::clamp(direction, 0, 2);
  const Vector3 a{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != s.direction) across = std::max(across, a[i]);
  s.radius = std::fabs(radius) * across;
  s.height = std::max(std::fabs(height) * a[s.direction], 2 * s.radius);
  return s;
}

}  // namespace taiga
