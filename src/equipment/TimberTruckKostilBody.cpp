#include "equipment/TimberTruckKostilBody.h"

#include "equipment/VelocityDamper.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(TimberTruckKostilBody)

void TimberTruckKostilBody::Reflect(TypeBuilder<TimberTruckKostilBody>& t) {
  t.Field("curentVelosVector3", &TimberTruckKostilBody::curentVelosVector3)
      .Field("oldVelosVector3", &TimberTruckKostilBody::oldVelosVector3)
      .Field("SelfRigidbody", &TimberTruckKostilBody::SelfRigidbody)
      .Field("RangeLimitChange", &TimberTruckKostilBody::RangeLimitChange)
      .Field("downChange", &TimberTruckKostilBody::downChange)
      .Field("isTrailer", &TimberTruckKostilBody::isTrailer)
      .Field("carRigidbody", &TimberTruckKostilBody::carRigidbody)
      .Method("updte", &TimberTruckKostilBody::updte);
}

void TimberTruckKostilBody::OnEnabled() { StartRoutine("updte"); }

Routine TimberTruckKostilBody::updte() {
  for (;;) {
    if (SelfRigidbody) curentVelosVector3 = SelfRigidbody->velocity();
    co_await Wait::PhysicsStep();
    if (SelfRigidbody) {
      VelocityDamper::Check(*SelfRigidbody, oldVelosVector3, curentVelosVector3, RangeLimitChange, downChange);
      VelocityDamper::HoldParkedTrailer(*SelfRigidbody, carRigidbody.get(), isTrailer);
    }
    co_await Wait::PhysicsStep();
  }
}

}  // namespace taiga
