#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

/// Turns Bullet's contact manifolds into trigger and collision phases. After each step it collects the
/// collider pairs that really touch (a trigger pair needs a point at or below zero distance, so the
/// overlap is exact, not a bounding-box test) and compares them with the previous step's pairs.
/// Internal to platform/physics.
class ContactTracker {
 public:
  /// What a manifold side stands for: the collider hit (a compound body's child by index), its body and
  /// whether it is a trigger. A null collider makes the point ignored.
  struct Side {
    ColliderId collider;
    BodyId body;
    bool trigger = false;
  };
  using Resolver = std::function<Side(const btCollisionObject* object, int childIndex)>;
  using VelocityOf = std::function<Vector3(BodyId)>;

  /// Reads every manifold of the dispatcher and appends this step's events.
  void Update(btDispatcher& dispatcher, const Resolver& resolve, const VelocityOf& velocityBefore,
              std::vector<TriggerEvent>& triggers, std::vector<CollisionEvent>& collisions);
  /// Ends every pair of a collider that goes away or is disabled, appending their exit events.
  void Forget(ColliderId collider, std::vector<TriggerEvent>& triggers, std::vector<CollisionEvent>& collisions);

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  struct Pair {
    ColliderId a, b;
    BodyId bodyA, bodyB;
  };
  static Key KeyOf(ColliderId a, ColliderId b) { return a.key() < b.key() ? Key{a.key(), b.key()} : Key{b.key(), a.key()}; }

  std::map<Key, Pair> triggers_;
  std::map<Key, Pair> collisions_;
};

}  // namespace taiga
