#pragma once

#include <utility>
#include <vector>

#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/SlotMap.h"

namespace taiga::physics_detail {

/// Bullet's sequential-impulse solver with strength-limited kinematic parts. A kinematic body with a push
/// limit (BodySettings::maxPushForce, N) pushes what it touches with at most that force, shared over the
/// points of each manifold: like a hydraulic ram at its relief pressure it then stops gaining on what
/// resists, instead of driving it on with unlimited force. Deep penetration is still recovered by Bullet's
/// split impulse, which moves bodies apart without giving them speed: a part resting in a stack of logs
/// must not keep pushing it (a carried part would drive its own truck along). Internal to platform/physics.
class PushLimitSolver : public btSequentialImpulseConstraintSolver {
 protected:
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;

 private:
  std::vector<std::pair<const void*, float>> caps_;  ///< contact point, largest impulse (N s); kept: no allocation per step
};

/// After a solve: a carried kinematic part (BodyRec::carrier) hands what its contacts pushed with back to
/// the body carrying it, at the contact points, as a crane's base takes the reaction of its boom: a log
/// squeezed between a truck's crane and its bed pushes the truck no more than it pulls it, and a grapple
/// parked in the load cannot drive its own truck along. Only pushes on bodies resting on the carrier (in its
/// island) come back; a push into the ground or a pile is taken by the truck's stabilisers. Marks the limited parts whose push reached their
/// limit in this step (BodyRec::pushAtLimit), for the logic that drives them to stall.
void ReactOnCarriers(btDispatcher& dispatcher, const SlotMap<BodyTag, BodyRec>& bodies, float dt);

/// The push limit (N) of a Bullet body's record, or 0 for none.
float PushLimit(const btCollisionObject* o);

}  // namespace taiga::physics_detail
