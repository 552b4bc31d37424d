/*
 * Runs an endless two-step cycle: sample the velocity, wait a physics step, check it against the
 * velocity kept from the last check, wait again.
 */
#include "equipment/kostilBody.h"

#include "equipment/VelocityDamper.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(kostilBody)

void kostilBody::Reflect(TypeBuilder<kostilBody>& t) {
  TAIGA_FIELDS(t, kostilBody, curentVelosVector3, oldVelosVector3, SelfRigidbody, RangeLimitChange,
               downChange)
      .Method("updte", &kostilBody::updte);
}

void kostilBody::OnEnabled() { StartRoutine("updte"); }

Routine kostilBody::updte() {
  for (;;) {
    if (SelfRigidbody) curentVelosVector3 = SelfRigidbody->velocity();
    co_await Wait::PhysicsStep();
    // The body is tested anew in each half, so the cycle idles without one and resumes when it is
    // set.
    if (SelfRigidbody)
      VelocityDamper::Check(*SelfRigidbody, oldVelosVector3, curentVelosVector3, RangeLimitChange, downChange);
    co_await Wait::PhysicsStep();
  }
}

}  // namespace taiga
