#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A static level object (fence, sign, crate) with a trigger volume around it: the first time the player's
/// vehicle (tag "Player") enters the volume the object becomes a loose 100 kg body and is thrown with an
/// impulse of `destrucitonForce` along the vehicle's direction of travel (away from the vehicle when it
/// barely moves). Later contacts do nothing.
class BreakableObject : public Component {
  TAIGA_COMPONENT(BreakableObject)
 public:
  float destrucitonForce = 0;  ///< impulse, N s

  static constexpr float kMass = 100;         ///< kg of the loose object
  static constexpr float kAngularDrag = 5;
  static constexpr float kMovingSpeed = 0.5f;  ///< m/s below which the push points away from the vehicle

  static void Reflect(TypeBuilder<BreakableObject>& t);
  void OnFirstFrame() override { blocked_ = false; }
  void OnTriggerEnter(Collider& other) override;
  bool blocked() const { return blocked_; }
  /// The push direction for a vehicle at `vehiclePosition` moving with `vehicleVelocity`.
  Vector3 PushDirection(Vector3 vehiclePosition, Vector3 vehicleVelocity) const;

 private:
  bool blocked_ = false;
};

}  // namespace taiga
