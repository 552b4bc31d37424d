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
    c.m_rhs += c.m_rhsPenetration;  // the penetration is recovered within the limit too
    c.m_rhsPenetration = 0;
  }
}

void MarkPushLimits(btDispatcher& dispatcher, const SlotMap<BodyTag, BodyRec>& bodies, float dt) {
  bodies.ForEach([](BodyId, BodyRec& b) { b.pushAtLimit = false; });
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    // A pair with a sleeping body was not solved this step: its points keep their last impulses.
    if (!m.getBody0()->isActive() || !m.getBody1()->isActive()) continue;
    for (const btCollisionObject* o : {m.getBody0(), m.getBody1()}) {
      const float limit = PushLimit(o);
      if (limit <= 0) continue;
      float pushed = 0;
      for (int p = 0; p < m.getNumContacts(); ++p) pushed += m.getContactPoint(p).m_appliedImpulse;
      if (pushed >= 0.9f * limit * dt) InfoOf(o)->body->pushAtLimit = true;
    }
  }
}

}  // namespace taiga::physics_detail
