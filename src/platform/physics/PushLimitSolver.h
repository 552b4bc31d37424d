#pragma once

#include <utility>
#include <vector>

#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/SlotMap.h"

namespace taiga::physics_detail {

/// Bullet's sequential-impulse solver with strength-limited kinematic parts. A kinematic body with a push
/// limit (BodySettings::maxPushForce, N) pushes what it touches with at most that force, shared over the
/// points of each manifold: like a hydraulic ram at its relief pressure it then stops gaining on what
/// resists, instead of driving it on with unlimited force. The penetration of such a contact is
/// recovered within the same limit (no uncapped positional push). Internal to platform/physics.
class PushLimitSolver : public btSequentialImpulseConstraintSolver {
 protected:
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;

 private:
  std::vector<std::pair<const void*, float>> caps_;  ///< contact point, largest impulse (N s); kept: no allocation per step
};

/// After a solve: marks the limited parts whose push reached their limit in this step
/// (BodyRec::pushAtLimit), for the logic that drives them to stall.
void MarkPushLimits(btDispatcher& dispatcher, const SlotMap<BodyTag, BodyRec>& bodies, float dt);

/// The push limit (N) of a Bullet body's record, or 0 for none.
float PushLimit(const btCollisionObject* o);

}  // namespace taiga::physics_detail
