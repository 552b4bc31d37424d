#pragma once

#include "platform/physics/Collider.h"

namespace taiga {

/// A box collider. Content fields: center, size (plus the Collider fields).
class BoxCollider : public Collider {
  TAIGA_COMPONENT(BoxCollider)

 public:
  Vector3 center;           ///< m, object space
  Vector3 size{1, 1, 1};    ///< edge lengths, m, object space
  ColliderGeometry Shape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center; }
  static void Reflect(TypeBuilder<BoxCollider>& t);
};

}  // namespace taiga
