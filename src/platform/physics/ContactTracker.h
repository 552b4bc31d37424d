#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

/// Turns Bullet's contact manifolds into trigger and collision phases. After each step it collects the
/// collider pairs that really touch (a trigger pair needs a point at or below zero distance, so the
/// overlap is exact, not a bounding-box test) and compares them with the previous step's pairs. Two
/// solids that both sleep (or sleep on something static) keep touching without a stay event, as a
/// sleeping body reports nothing. Internal to platform/physics.
class ContactTracker {
 public:
  /// What a manifold side stands for: the collider hit (a compound body's child by index), its body and
  /// whether it is a trigger. A null collider makes the point ignored.
  struct Side {
    ColliderId collider;
    BodyId body;
    bool trigger = false;
    bool events = false;  ///< a solid that asks for collision events
  };

  /// Reads every manifold of the dispatcher and appends this step's events. `mayReport(object)` says
  /// whether an object's contacts can make events at all (a manifold where neither can is passed over
  /// unread), `resolve(object, child)` gives a manifold side, `velocityBefore(body)` a body's velocity
  /// before the step. Solid pairs are kept only where a side asks for events.
  template <class Reports, class Resolve, class VelocityOf>
  void Update(btDispatcher& dispatcher, const Reports& mayReport, const Resolve& resolve,
              const VelocityOf& velocityBefore, std::vector<TriggerEvent>& triggers,
              std::vector<CollisionEvent>& collisions);
  /// Ends every pair of a collider that goes away or is disabled, appending their exit events.
  void Forget(ColliderId collider, std::vector<TriggerEvent>& triggers, std::vector<CollisionEvent>& collisions);

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  struct Pair {
    Key key;
    ColliderId a, b;
    BodyId bodyA, bodyB;
    bool operator<(const Pair& o) const { return key < o.key; }
  };
  /// One touching point (or, for a quiet pair, the pair alone) as read this step.
  struct Point {
    Pair pair;
    bool trigger = false;
    bool quiet = false;  ///< both sides asleep: the pair goes on, nothing is reported
    uint32_t order = 0;  ///< as read, so a pair's points keep the manifolds' order
    ContactInfo contact;
  };
  static Key KeyOf(ColliderId a, ColliderId b) { return a.key() < b.key() ? Key{a.key(), b.key()} : Key{b.key(), a.key()}; }
  /// Adds the point when it touches; returns whether it did.
  bool Collect(const Side& s0, const Side& s1, const btManifoldPoint& pt, bool quiet);
  /// Phases of this step's pairs (`now`, sorted) against the last step's (`was`); `was` becomes `now`.
  template <class Emit>
  static void Compare(std::vector<Pair>& was, std::vector<Pair>& now, const Emit& emit);

  std::vector<Point> points_;  ///< scratch, kept between steps
  std::vector<Pair> triggers_, collisions_, nowTriggers_, nowCollisions_;
};

template <class Emit>
void ContactTracker::Compare(std::vector<Pair>& was, std::vector<Pair>& now, const Emit& emit) {
  size_t i = 0;
  for (const Pair& p : now) {
    while (i < was.size() && was[i].key < p.key) emit(ContactPhase::Exit, was[i++], nullptr);
    const bool stays = i < was.size() && was[i].key == p.key;
    if (stays) ++i;
    emit(stays ? ContactPhase::Stay : ContactPhase::Enter, p, &p);
  }
  while (i < was.size()) emit(ContactPhase::Exit, was[i++], nullptr);
  std::swap(was, now);
  now.clear();
}

template <class Reports, class Resolve, class VelocityOf>
void ContactTracker::Update(btDispatcher& dispatcher, const Reports& mayReport, const Resolve& resolve,
                            const VelocityOf& velocityBefore,
                            std::vector<TriggerEvent>& triggers, std::vector<CollisionEvent>& collisions) {
  points_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    const int count = manifold.getNumContacts();
    if (count == 0 || !(mayReport(manifold.getBody0()) || mayReport(manifold.getBody1()))) continue;
    const bool quiet = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
    int index0 = -2, index1 = -2;
    Side s0, s1;
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& pt = manifold.getContactPoint(j);
      if (pt.m_index0 != index0) s0 = resolve(manifold.getBody0(), index0 = pt.m_index0);
      if (pt.m_index1 != index1) s1 = resolve(manifold.getBody1(), index1 = pt.m_index1);
      // A quiet pair needs one touching point to go on.
      if (Collect(s0, s1, pt, quiet && !s0.trigger && !s1.trigger) && points_.back().quiet) break;
    }
  }
  std::sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) {
    return a.pair.key != b.pair.key ? a.pair.key < b.pair.key : a.order < b.order;
  });
  for (size_t i = 0; i < points_.size(); ++i) {
    const Point& p = points_[i];
    if (i == 0 || p.pair.key != points_[i - 1].pair.key) (p.trigger ? nowTriggers_ : nowCollisions_).push_back(p.pair);
  }
  Compare(triggers_, nowTriggers_, [&](ContactPhase phase, const Pair& p, const Pair*) {
    triggers.push_back({phase, p.a, p.b});
  });
  size_t cursor = 0;  // points_ are in key order, as are the pairs
  Compare(collisions_, nowCollisions_, [&](ContactPhase phase, const Pair& p, const Pair* current) {
    std::vector<ContactInfo> contacts;
    bool quiet = false;
    if (current) {
      while (cursor < points_.size() && (points_[cursor].trigger || points_[cursor].pair.key < p.key)) ++cursor;
      for (; cursor < points_.size() && points_[cursor].pair.key == p.key; ++cursor) {
        if (points_[cursor].quiet) quiet = true;
        else contacts.push_back(points_[cursor].contact);
      }
      if (quiet && phase == ContactPhase::Stay) return;
    }
    CollisionEvent e;
    e.phase = phase;
    e.a = p.a;
    e.b = p.b;
    e.bodyA = p.bodyA;
    e.bodyB = p.bodyB;
    if (current) e.relativeVelocity = velocityBefore(p.bodyB) - velocityBefore(p.bodyA);
    e.contacts = std::move(contacts);
    collisions.push_back(std::move(e));
  });
}

}  // namespace taiga
