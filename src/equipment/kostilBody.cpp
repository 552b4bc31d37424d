#include "equipment/kostilBody.h"

#include "equipment/VelocityDamper.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(kostilBody)

void kostilBody::Reflect(TypeBuilder<kostilBody>& t) {
  t.Field("curentVelosVector3", &kostilBody::curentVelosVector3)
      .Field("oldVelosVector3", &kostilBody::oldVelosVector3)
      .Field("SelfRigidbody", &kostilBody::SelfRigidbody)
      .Field("RangeLimitChange", &kostilBody::RangeLimitChange)
      .Field("downChange", &kostilBody::downChange)
      .Method("updte", &kostilBody::updte);
}

void kostilBody::OnEnabled() { StartRoutine("updte"); }

Routine kostilBody::updte() {
  for (;;) {
    if (SelfRigidbody) curentVelosVector3 = SelfRigidbody->velocity();
    co_await Wait::PhysicsStep();
    if (SelfRigidbody)
      VelocityDamper::Check(*SelfRigidbody, oldVelosVector3, curentVelosVector3, RangeLimitChange, downChange);
    co_await Wait::PhysicsStep();
  }
}

}  // namespace taiga
