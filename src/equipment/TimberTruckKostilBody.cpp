/*
 * Damps a body's velocity in an endless loop that takes two physics steps a round: sample, step,
 * check and hold, step.
 */
#include "equipment/TimberTruckKostilBody.h"

#include "equipment/VelocityDamper.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(TimberTruckKostilBody)

void TimberTruckKostilBody::Reflect(TypeBuilder<TimberTruckKostilBody>& t) {
  TAIGA_FIELDS(t, TimberTruckKostilBody, curentVelosVector3, oldVelosVector3, SelfRigidbody, RangeLimitChange,
               downChange, isTrailer, carRigidbody)
      .Method("updte", &TimberTruckKostilBody::updte);
}

// Started by name, so the string must match the one registered in Reflect.
void TimberTruckKostilBody::OnEnabled() { StartRoutine("updte"); }

Routine TimberTruckKostilBody::updte() {
  for (;;) {
    // Sampled before the step, so Check can compare it with the velocity afterwards.
    if (SelfRigidbody) curentVelosVector3 = SelfRigidbody->velocity();
    co_await Wait::PhysicsStep();
    // Tested again because the body may vanish during the wait.
    if (SelfRigidbody) {
      VelocityDamper::Check(*SelfRigidbody, oldVelosVector3, curentVelosVector3, RangeLimitChange, downChange);
      VelocityDamper::HoldParkedTrailer(*SelfRigidbody, carRigidbody.get(), isTrailer);
    }
    co_await Wait::PhysicsStep();
  }
}

}  // namespace taiga
