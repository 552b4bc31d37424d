#pragma once

#include "platform/physics/Collider.h"

namespace taiga {

/// A capsule collider. Content fields: center, radius, height, direction (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
  TAIGA_COMPONENT(CapsuleCollider)

 public:
  Vector3 center;       ///< m, object space
  float radius = 0.5f;  ///< m
  float height = 2;     ///< m, end to end including the caps
  int direction = 1;    ///< axis: 0 = X, 1 = Y, 2 = Z
  ColliderGeometry Shape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center; }
  static void Reflect(TypeBuilder<CapsuleCollider>& t);
};

}  // namespace taiga
