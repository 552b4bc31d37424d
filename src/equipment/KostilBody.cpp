/*
 * Corrects one rigid body's velocity from a routine tied to the physics steps. Enabling finds the
 * components and starts updte(), which samples the velocity, waits a step, then applies the damper
 * checks, the carried-car hold and the parked-trailer hold in that order.
 */
#include "equipment/KostilBody.h"

#include <cmath>

#include "equipment/CarEvacuation.h"
#include "equipment/VelocityDamper.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(KostilBody)

void KostilBody::Reflect(TypeBuilder<KostilBody>& t) {
  TAIGA_FIELDS(t, KostilBody, curentVelosVector3, oldVelosVector3, SelfRigidbody, RangeLimitChange,
               downChange, angularChange, isTrailer, carRigidbody, isBot, currentVel, carEv)
      .Method("updte", &KostilBody::updte);
}

void KostilBody::OnEnabled() {
  carEv = GetComponent<CarEvacuation>();
  SelfRigidbody = GetComponent<RigidBody>();
  // Gives the hold a starting reference, so its first comparison is with the body's actual
  // velocity.
  if (SelfRigidbody) currentVel = SelfRigidbody->velocity();
  StartRoutine("updte");
}

// Each axis that moved away from the held velocity by more than the tolerance is pulled almost back to
// it and kept within +-1 m/s.
void KostilBody::HoldCarriedCar() {
  // The caller has already checked SelfRigidbody, which is used below without a test.
  if (!carEv || !carEv->block) return;
  if (isBot) {
    Vector3 v = SelfRigidbody->velocity();
    for (int axis = 0; axis < 3; ++axis) {
      float& now = v[axis];
      if (std::fabs(std::fabs(currentVel[axis]) - std::fabs(now)) > kHoldTolerance)
        now = Mathf::Clamp(Mathf::Lerp(currentVel[axis], now, kHoldBlend), -kHoldLimit, kHoldLimit);
    }
    SelfRigidbody->SetVelocity(v);
  }
  // The velocity after any correction becomes the reference for the next pass.
  currentVel = SelfRigidbody->velocity();
}

Routine KostilBody::updte() {
  for (;;) {
    if (SelfRigidbody) curentVelosVector3 = SelfRigidbody->velocity();
    co_await Wait::PhysicsStep();
    if (SelfRigidbody) {
      VelocityDamper::Check(*SelfRigidbody, oldVelosVector3, curentVelosVector3, RangeLimitChange, downChange);
      VelocityDamper::LimitYawRate(*SelfRigidbody, angularChange);
      HoldCarriedCar();
      VelocityDamper::HoldParkedTrailer(*SelfRigidbody, carRigidbody.get(), isTrailer);
    }
    // With this second wait a full pass spans two physics steps, so the corrections run on every
    // other step.
    co_await Wait::PhysicsStep();
  }
}

}  // namespace taiga
