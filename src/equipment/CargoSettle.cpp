/*
 * Holds a piece kinematic from OnEnabled until OnPhysicsStep finds its carrier at rest, gone or
 * too slow to settle; Release then hands it back to the simulation.
 */
#include "equipment/CargoSettle.h"

#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(CargoSettle)

void CargoSettle::Reflect(TypeBuilder<CargoSettle>& t) { TAIGA_FIELDS(t, CargoSettle, settleSpeed, settleTime, maxWait); }

void CargoSettle::OnEnabled() {
  holding_ = false;
  body_ = GetComponent<RigidBody>();
  carrier_ = nullptr;
  // Walks up the parents and stops at the nearest enabled, non-kinematic body.
  for (const Transform* p = transform().parent(); p && !carrier_; p = p->parent())
    if (RigidBody* b = p->object().GetComponent<RigidBody>(); b && b->enabled() && !b->isKinematic) carrier_ = b;
  // A piece that is already kinematic is never held, so Release() cannot make it dynamic.
  if (!body_ || body_->isKinematic || !carrier_) return;
  body_->isKinematic = true;
  holding_ = true;
  waited_ = standing_ = 0;
}

void CargoSettle::OnPhysicsStep() {
  if (!holding_) return;
  const float dt = Time::fixedDeltaTime();
  waited_ += dt;
  const bool still = carrier_ && (carrier_->IsSleeping() || (carrier_->velocity().magnitude() < settleSpeed &&
                                                             carrier_->angularVelocity().magnitude() < settleSpeed));
  // One moving step restarts the count: 0.2 s of standing, a bounce, then a full settleTime again.
  standing_ = still ? standing_ + dt : 0;
  if (!carrier_ || standing_ >= settleTime || waited_ >= maxWait) Release();
}

void CargoSettle::Release() {
  holding_ = false;
  if (body_) body_->isKinematic = false;
}

}  // namespace taiga
