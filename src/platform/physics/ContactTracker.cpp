/*
 * Sifts manifold points into touching records and ends pairs early when a collider leaves. Collect
 * appends to points_, which Update sorts and compares with the remembered pairs; Forget removes
 * from those remembered pairs directly, so the next comparison does not report the same exit
 * again.
 */
#include "platform/physics/ContactTracker.h"

namespace taiga {
namespace {

// Solid contacts count as touching within this gap (m); Bullet keeps points a little beyond contact.
constexpr float kTouchDistance = 0.01f;

}  // namespace

bool ContactTracker::Collect(const Side& s0, const Side& s1, const btManifoldPoint& pt, bool quiet) {
  if (!s0.collider || !s1.collider || s0.collider == s1.collider) return false;
  const bool trigger = s0.trigger || s1.trigger;
  if (!trigger && !s0.events && !s1.events) return false;
  // A gap of 0.005 m therefore touches for two solids but not for a trigger.
  if (trigger ? pt.getDistance() > 0 : pt.getDistance() > kTouchDistance) return false;
  // Ordering by key gives a pair the same `a` and `b` whichever way round Bullet lists the bodies.
  const bool firstIs0 = s0.collider.key() < s1.collider.key();
  const Side& a = firstIs0 ? s0 : s1;
  const Side& b = firstIs0 ? s1 : s0;
  Point p;
  p.pair = {KeyOf(a.collider, b.collider), a.collider, b.collider, a.body, b.body};
  p.trigger = trigger;
  p.quiet = quiet;
  p.order = uint32_t(points_.size());
  if (!trigger && !quiet) {
    // Bullet's normal points from body 1 towards body 0.
    const Vector3 normal = FromBt(pt.m_normalWorldOnB);
    // The normal is flipped along with the sides, so it points from `b` towards `a`.
    p.contact = {FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), firstIs0 ? normal : -normal,
                 pt.getDistance()};
  }
  points_.push_back(p);
  return true;
}

void ContactTracker::Forget(ColliderId collider, std::vector<TriggerEvent>& triggers,
                            std::vector<CollisionEvent>& collisions) {
  std::erase_if(triggers_, [&](const Pair& p) {
    if (p.a != collider && p.b != collider) return false;
    triggers.push_back({ContactPhase::Exit, p.a, p.b});
    return true;
  });
  // erase_if keeps the remaining pairs in key order, which Compare relies on.
  std::erase_if(collisions_, [&](const Pair& p) {
    if (p.a != collider && p.b != collider) return false;
    CollisionEvent e;
    e.phase = ContactPhase::Exit;
    e.a = p.a;
    e.b = p.b;
    e.bodyA = p.bodyA;
    e.bodyB = p.bodyB;
    collisions.push_back(std::move(e));
    return true;
  });
}

}  // namespace taiga
