#pragma once

#include "platform/physics/Collider.h"

namespace taiga {

/// A sphere collider. Content fields: center, radius.
class SphereCollider : public Collider {
  TAIGA_COMPONENT(SphereCollider)

 public:
  Vector3 center;       ///< m, object space
  float radius = 0.5f;  ///< m, scaled by the largest scale axis
  ColliderGeometry Shape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center; }
  static void Reflect(TypeBuilder<SphereCollider>& t);
};

}  // namespace taiga
