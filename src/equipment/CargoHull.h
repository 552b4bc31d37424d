#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Gives the convex MeshCollider on its object the shape of the object's drawn mesh when it is created, so
/// a barrel collides as the hull of its cylinder: it rolls on its side and stands on its end, at the cost
/// of a small convex shape.
class CargoHull : public Component {
  TAIGA_COMPONENT(CargoHull)
 public:
  static void Reflect(TypeBuilder<CargoHull>& t);
  void OnCreated() override;
};

}  // namespace taiga
