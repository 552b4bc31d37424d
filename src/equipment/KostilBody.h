#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class CarEvacuation;
class RigidBody;

/// The richest velocity damper, for carried and towed cars: kostilBody's steps, then after each check a
/// yaw-rate limit (`angularChange` rad/s), the carried-car hold while the car's CarEvacuation `block` is
/// set (velocity held near `currentVel`, at most 1 m/s per axis), and the parked-trailer hold. When enabled
/// it takes the body, the notifier and the current velocity from its own object.
class KostilBody : public Component {
  TAIGA_COMPONENT(KostilBody)
 public:
  Vector3 curentVelosVector3;      ///< m/s
  Vector3 oldVelosVector3;         ///< m/s
  Ref<RigidBody> SelfRigidbody;    ///< the body on this object, found when enabled
  float RangeLimitChange = 0.5f;   ///< m/s
  float downChange = 0.9f;
  float angularChange = 0.1f;      ///< rad/s: largest yaw rate
  bool isTrailer = false;
  Ref<RigidBody> carRigidbody;     ///< the towing truck's body
  bool isBot = true;               ///< apply the carried-car hold per axis
  Vector3 currentVel;              ///< m/s, the held velocity
  Ref<CarEvacuation> carEv;        ///< the notifier on this object, found when enabled

  static constexpr float kHoldTolerance = 0.01f;  ///< m/s per axis left alone by the hold
  static constexpr float kHoldBlend = 0.005f;     ///< lerp fraction towards the body's velocity
  static constexpr float kHoldLimit = 1;          ///< m/s per axis while held

  static void Reflect(TypeBuilder<KostilBody>& t);
  void OnEnabled() override;
  Routine updte();

 private:
  void HoldCarriedCar();
};

}  // namespace taiga
