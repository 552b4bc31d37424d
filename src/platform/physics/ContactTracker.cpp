#include "platform/physics/ContactTracker.h"

namespace taiga {
namespace {

// Solid contacts count as touching within this gap (m); Bullet keeps points a little beyond contact.
constexpr float kTouchDistance = 0.01f;

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher, const Resolver& resolve, const VelocityOf& velocityBefore,
                            std::vector<TriggerEvent>& triggers, std::vector<CollisionEvent>& collisions) {
  std::map<Key, Pair> nowTriggers;
  std::map<Key, CollisionEvent> nowCollisions;
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& pt = manifold->getContactPoint(j);
      Side s0 = resolve(manifold->getBody0(), pt.m_index0);
      Side s1 = resolve(manifold->getBody1(), pt.m_index1);
      if (!s0.collider || !s1.collider || s0.collider == s1.collider) continue;
      const Key key = KeyOf(s0.collider, s1.collider);
      const bool firstIs0 = s0.collider.key() < s1.collider.key();
      const Side& a = firstIs0 ? s0 : s1;
      const Side& b = firstIs0 ? s1 : s0;
      if (s0.trigger || s1.trigger) {
        if (pt.getDistance() <= 0) nowTriggers[key] = {a.collider, b.collider, a.body, b.body};
        continue;
      }
      if (pt.getDistance() > kTouchDistance) continue;
      CollisionEvent& e = nowCollisions[key];
      e.a = a.collider;
      e.b = b.collider;
      e.bodyA = a.body;
      e.bodyB = b.body;
      // Bullet's normal points from body 1 towards body 0.
      Vector3 normal = FromBt(pt.m_normalWorldOnB);
      e.contacts.push_back({FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                            firstIs0 ? normal : -normal, pt.getDistance()});
    }
  }

  for (auto& [key, pair] : nowTriggers)
    triggers.push_back({triggers_.count(key) ? ContactPhase::Stay : ContactPhase::Enter, pair.a, pair.b});
  for (auto& [key, pair] : triggers_)
    if (!nowTriggers.count(key)) triggers.push_back({ContactPhase::Exit, pair.a, pair.b});
  triggers_ = std::move(nowTriggers);

  std::map<Key, Pair> next;
  for (auto& [key, e] : nowCollisions) {
    e.phase = collisions_.count(key) ? ContactPhase::Stay : ContactPhase::Enter;
    e.relativeVelocity = velocityBefore(e.bodyB) - velocityBefore(e.bodyA);
    next[key] = {e.a, e.b, e.bodyA, e.bodyB};
    collisions.push_back(std::move(e));
  }
  for (auto& [key, pair] : collisions_)
    if (!next.count(key)) {
      CollisionEvent e;
      e.phase = ContactPhase::Exit;
      e.a = pair.a;
      e.b = pair.b;
      e.bodyA = pair.bodyA;
      e.bodyB = pair.bodyB;
      collisions.push_back(std::move(e));
    }
  collisions_ = std::move(next);
}

void ContactTracker::Forget(ColliderId collider, std::vector<TriggerEvent>& triggers,
                            std::vector<CollisionEvent>& collisions) {
  for (auto it = triggers_.begin(); it != triggers_.end();) {
    if (it->second.a == collider || it->second.b == collider) {
      triggers.push_back({ContactPhase::Exit, it->second.a, it->second.b});
      it = triggers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = collisions_.begin(); it != collisions_.end();) {
    if (it->second.a == collider || it->second.b == collider) {
      CollisionEvent e;
      e.phase = ContactPhase::Exit;
      e.a = it->second.a;
      e.b = it->second.b;
      e.bodyA = it->second.bodyA;
      e.bodyB = it->second.bodyB;
      collisions.push_back(std::move(e));
      it = collisions_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace taiga
