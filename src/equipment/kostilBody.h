#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class RigidBody;

/// Velocity damper of the logging-truck scenes: each time it is enabled it starts the routine "updte",
/// which samples `SelfRigidbody`'s velocity on one physics step and on the next undoes a jump larger than
/// `RangeLimitChange` (VelocityDamper::Check). The class name is the content's.
class kostilBody : public Component {
  TAIGA_COMPONENT(kostilBody)
 public:
  Vector3 curentVelosVector3;      ///< m/s, sampled on the step before a check
  Vector3 oldVelosVector3;         ///< m/s, kept after the previous check
  Ref<RigidBody> SelfRigidbody;    ///< the watched body (scene content)
  float RangeLimitChange = 0.5f;   ///< m/s: largest change left alone
  float downChange = 0.9f;         ///< scale of the kept velocity when a jump is undone

  static void Reflect(TypeBuilder<kostilBody>& t);
  void OnEnabled() override;
  Routine updte();
};

}  // namespace taiga
