#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class RigidBody;

/// The timber truck's velocity damper: kostilBody's sample and check steps, and after each check the
/// parked-trailer hold (VelocityDamper::HoldParkedTrailer) when `isTrailer` is set.
class TimberTruckKostilBody : public Component {
  TAIGA_COMPONENT(TimberTruckKostilBody)
 public:
  Vector3 curentVelosVector3;      ///< m/s
  Vector3 oldVelosVector3;         ///< m/s
  Ref<RigidBody> SelfRigidbody;    ///< the watched body (scene content)
  float RangeLimitChange = 0.5f;   ///< m/s
  float downChange = 0.9f;
  bool isTrailer = false;          ///< the body is a trailer behind `carRigidbody`
  Ref<RigidBody> carRigidbody;     ///< the towing truck's body

  static void Reflect(TypeBuilder<TimberTruckKostilBody>& t);
  void OnEnabled() override;
  Routine updte();
};

}  // namespace taiga
