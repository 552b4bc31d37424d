#include "platform/physics/PushLimitSolver.h"

#include <algorithm>

namespace taiga::physics_detail {

float PushLimit(const btCollisionObject* o) {
  const ObjectInfo* info = o ? InfoOf(o) : nullptr;
  if (!info || !info->body || info->body->kind != BodyKind::Kinematic) return 0;
  return std::max(info->body->settings.maxPushForce, 0.0f);
}

namespace {

float ManifoldLimit(const btPersistentManifold& m) {
  const float a = PushLimit(m.getBody0()), b = PushLimit(m.getBody1());
  return a > 0 && b > 0 ? std::min(a, b) : std::max(a, b);
}

}  // namespace

void PushLimitSolver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
  btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
  caps_.clear();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& m = *manifolds[i];
    const float limit = ManifoldLimit(m);
    if (limit <= 0 || m.getNumContacts() == 0) continue;
    const float perPoint = limit * info.m_timeStep / float(m.getNumContacts());
    for (int p = 0; p < m.getNumContacts(); ++p) caps_.push_back({&m.getContactPoint(p), perPoint});
  }
  if (caps_.empty()) return;
  std::sort(caps_.begin(), caps_.end());
  for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
    btSolverConstraint& c = m_tmpSolverContactConstraintPool[i];
    auto it = std::lower_bound(caps_.begin(), caps_.end(), std::pair<const void*, float>{c.m_originalContactPoint, 0.0f});
    if (it == caps_.end() || it->first != c.m_originalContactPoint) continue;
    c.m_upperLimit = it->second;
  }
}

void ReactOnCarriers(btDispatcher& dispatcher, const SlotMap<BodyTag, BodyRec>& bodies, float dt) {
  bodies.ForEach([](BodyId, BodyRec& b) { b.pushAtLimit = false; });
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    // A pair with a sleeping body was not solved this step: its points keep their last impulses.
    if (!m.getBody0()->isActive() || !m.getBody1()->isActive()) continue;
    for (int side = 0; side < 2; ++side) {
      const ObjectInfo* info = InfoOf(side == 0 ? m.getBody0() : m.getBody1());
      BodyRec* part = info ? info->body : nullptr;
      if (!part || part->kind != BodyKind::Kinematic || (!part->carrier && part->settings.maxPushForce <= 0)) continue;
      BodyRec* carrier = part->carrier ? bodies.Get(part->carrier) : nullptr;
      // Only a push that closes on the carrier (on what rests on the truck, touching it directly or through
      // other bodies: Bullet's island of the step) comes back to it; against a push into the ground or a
      // pile the truck stands on its stabilisers.
      const btCollisionObject* other = side == 0 ? m.getBody1() : m.getBody0();
      const bool carried = carrier && carrier->rb && carrier->kind == BodyKind::Dynamic &&
                           other->getIslandTag() == carrier->rb->getIslandTag() && other->getIslandTag() >= 0;
      const float sign = side == 0 ? 1.0f : -1.0f;  // Bullet gives body 0 the impulse along the normal
      float pushed = 0;
      for (int p = 0; p < m.getNumContacts(); ++p) {
        const btManifoldPoint& cp = m.getContactPoint(p);
        pushed += cp.m_appliedImpulse;
        if (!carried || cp.m_appliedImpulse <= 0) continue;
        const btVector3 onPart = (cp.m_normalWorldOnB * cp.m_appliedImpulse + cp.m_lateralFrictionDir1 * cp.m_appliedImpulseLateral1 +
                                  cp.m_lateralFrictionDir2 * cp.m_appliedImpulseLateral2) * sign;
        const btVector3 at = side == 0 ? cp.getPositionWorldOnA() : cp.getPositionWorldOnB();
        carrier->rb->activate(true);
        carrier->rb->applyImpulse(onPart, at - carrier->rb->getCenterOfMassPosition());
      }
      if (part->settings.maxPushForce > 0 && pushed >= 0.9f * part->settings.maxPushForce * dt) part->pushAtLimit = true;
    }
  }
}

}  // namespace taiga::physics_detail
