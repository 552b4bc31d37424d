#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

class Collider;
class ConfigurableJoint;
class Engine;
class RigidBody;
class WheelCollider;

/// The physics of an engine: the PhysicsWorld and the components in it. At each physics step (after the
/// components' physics-step hooks) it pushes changed transforms and fields to the world (kinematic bodies
/// move to their transforms, teleported bodies jump), steps, writes the moving bodies' poses back into their
/// transforms, and delivers trigger and collision hooks to the components on each collider's object and,
/// when different, on its rigid body's object. Components register themselves when enabled.
class PhysicsSystem : public EngineSystem {
 public:
  /// Created by Engine::System<PhysicsSystem>() on first use.
  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;

  int order() const override { return SystemOrder::kPhysics; }
  void AfterPhysicsSteps() override;
  void PhysicsStep(float dt) override;
  void SceneUnloading() override;

  PhysicsWorld& world() { return world_; }
  /// Pushes transforms and component fields into the world (every step does this first).
  void Sync();
  /// Pushes a body's moved transform into the world at once, so forces applied at world points before
  /// the next step act about the body where its object now stands.
  void SyncPose(const RigidBody& body);

  /// Called by the components' enabled and disabled (or destroyed) hooks. Unregistering a collider
  /// delivers the leaves of the triggers it was in before it returns.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(RigidBody& body);
  void Unregister(RigidBody& body);
  void Register(WheelCollider& wheel);
  void Unregister(WheelCollider& wheel);
  void Register(ConfigurableJoint& joint);
  void Unregister(ConfigurableJoint& joint);
  /// Passes a wheel's vehicle sub-stepping to its body.
  void ApplySubsteps(WheelCollider& wheel);

  /// The rigid body a collider or wheel moves with (nullptr: static / none); the collider of a world id.
  RigidBody* OwnerOf(const Collider& collider) const;
  RigidBody* OwnerOf(const WheelCollider& wheel) const;
  Collider* ColliderOf(ColliderId id) const;

 private:
  struct ColliderEntry {
    Collider* collider;
    ColliderId id;
    BodyId body;
    RigidBody* owner = nullptr;
    ColliderDesc desc;
    uint64_t stamp = 0;  ///< of the object, for static colliders
  };
  struct BodyEntry {
    RigidBody* body;
    uint64_t stamp = 0;
    BodyKind kind = BodyKind::Dynamic;
    BodySettings settings;
    int depth = 0;
  };
  struct WheelEntry {
    WheelCollider* wheel;
    RigidBody* owner = nullptr;
  };

  void SyncPose(BodyEntry& e);
  RigidBody* FindOwner(const Transform& start) const;
  /// The nearest dynamic body above `t` in the hierarchy (what carries a kinematic part), or none.
  const RigidBody* MovingAncestor(const Transform& t) const;
  ColliderDesc DescFor(const Collider& c, const RigidBody* owner) const;
  WheelDesc DescFor(const WheelCollider& w, const RigidBody& owner) const;
  void Attach(ColliderEntry& e);
  void Detach(ColliderEntry& e);
  void AttachWheel(WheelEntry& e);
  void DetachWheel(WheelEntry& e);
  void Rehome();
  void SyncBodies();
  void SyncColliders();
  void SyncWheels();
  void SyncJoint(ConfigurableJoint& j);
  void WriteBack();
  void Deliver();
  void SendTrigger(ContactPhase phase, Collider& self, Collider& other);
  void SendCollision(const CollisionEvent& e, bool forA);
  /// Calls `hook(component)` for the live components on the collider's object and, when different, on its
  /// rigid body's object.
  template <class Hook>
  void ForEachReceiver(const Collider& self, const Hook& hook) const;
  ColliderEntry* Find(const Collider& c) const;
  BodyEntry* Find(const RigidBody& b) const;

  Engine& engine_;
  PhysicsWorld world_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;  ///< registration order (deterministic)
  std::unordered_map<const Collider*, ColliderEntry*> colliderIndex_;
  std::unordered_map<uint64_t, Collider*> colliderById_;
  struct Retired {
    uint64_t key;
    Collider* collider;
    RigidBody* owner;
  };
  std::vector<Retired> retired_;  ///< removed colliders whose leaves are pending
  std::vector<std::unique_ptr<BodyEntry>> bodies_;  ///< by hierarchy depth, parents first
  std::unordered_map<const RigidBody*, BodyEntry*> bodyIndex_;
  std::vector<WheelEntry> wheels_;
  std::vector<ConfigurableJoint*> joints_;
  bool unloading_ = false;
  int deliverDepth_ = 0;
};

}  // namespace taiga
