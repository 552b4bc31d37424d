#pragma once

// The Bullet side of PhysicsWorld. Internal to platform/physics: only PhysicsWorld's own sources include it.
// The world and its step live in PhysicsWorld.cpp, building bodies in PhysicsWorldBodies.cpp, colliders in
// PhysicsWorldColliders.cpp, joints in PhysicsWorldJoints.cpp, ray queries in PhysicsWorldQueries.cpp and
// the wheels and their stepping in PhysicsWorldVehicles.cpp.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PushLimitSolver.h"
#include "platform/physics/SlotMap.h"

namespace taiga {
namespace physics_detail {

inline btTransform Translation(Vector3 v) { return btTransform(btQuaternion::getIdentity(), ToBt(v)); }

inline void ClearFeedback(btJointFeedback& f) {
  f.m_appliedForceBodyA.setZero();
  f.m_appliedTorqueBodyA.setZero();
  f.m_appliedForceBodyB.setZero();
  f.m_appliedTorqueBodyB.setZero();
}

}  // namespace physics_detail

struct PhysicsWorld::Impl {
  using BodyRec = physics_detail::BodyRec;
  using ColliderRec = physics_detail::ColliderRec;
  using JointRec = physics_detail::JointRec;
  using WheelRec = physics_detail::WheelRec;
  using ObjectInfo = physics_detail::ObjectInfo;

  struct PairFilter : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      const ObjectInfo* a = physics_detail::InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
      const ObjectInfo* b = physics_detail::InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
      return a && b && impl->ShouldPair(*a, *b);
    }
  };

  WorldSettings settings;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  physics_detail::PushLimitSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  SlotMap<BodyTag, BodyRec> bodies;
  SlotMap<ColliderTag, ColliderRec> colliders;
  SlotMap<JointTag, JointRec> joints;
  SlotMap<WheelTag, WheelRec> wheels;
  uint32_t ignored[32] = {};
  ContactTracker tracker;
  std::vector<TriggerEvent> triggerEvents;
  std::vector<CollisionEvent> collisionEvents;
  std::vector<Wheel*> scratchWheels;
  std::vector<WheelGround> scratchGround;

  explicit Impl(WorldSettings s);
  ~Impl();

  // ---- Filtering -------------------------------------------------------------------------------
  // Triggers and collisions need a moving body on one side; solid pairs need a dynamic one.
  bool ShouldPair(const ObjectInfo& a, const ObjectInfo& b) const {
    if (a.body == b.body) return false;
    const bool trigger = (a.collider && a.collider->desc.isTrigger) || (b.collider && b.collider->desc.isTrigger);
    const BodyKind ka = a.body->kind, kb = b.body->kind;
    if (ka == BodyKind::Static && kb == BodyKind::Static) return false;
    if (!trigger && ka != BodyKind::Dynamic && kb != BodyKind::Dynamic) return false;
    if (!a.body->settings.detectCollisions || !b.body->settings.detectCollisions) return false;
    return LayersMeet(LayersOf(a), LayersOf(b));
  }
  /// A bit per layer an object stands for: its own collider's, or those of a body's compound children
  /// (which then meet what they touch each by its own layer, see ChildShapesMayTouch).
  static uint32_t LayersOf(const ObjectInfo& i) {
    if (i.collider) return 1u << std::clamp(i.collider->desc.layer, 0, 31);
    return i.body->childLayers ? i.body->childLayers : 1u << std::clamp(i.body->settings.layer, 0, 31);
  }
  bool LayersMeet(uint32_t a, uint32_t b) const {
    for (int layer = 0; layer < 32; ++layer)
      if ((a & (1u << layer)) && (~ignored[layer] & b)) return true;
    return false;
  }
  uint32_t CollidesWithMask(int layer) const { return ~ignored[std::clamp(layer, 0, 31)]; }

  // ---- Poses -----------------------------------------------------------------------------------
  btTransform OriginPose(const BodyRec& b) const {
    if (b.rb) return b.rb->getWorldTransform() * physics_detail::Translation(-b.builtCom);
    return ToBt(b.position, b.rotation);
  }
  static btTransform ColliderPose(const ColliderRec& c) { return ToBt(c.desc.position, c.desc.rotation); }
  BodyId GetColliderBody(ColliderId id) const {
    const ColliderRec* c = colliders.Get(id);
    return c ? c->body->id : BodyId{};
  }

  // ---- Building bodies (PhysicsWorldBodies.cpp) ------------------------------------------------
  void Detach(BodyRec& b);
  void AddOwnObject(BodyRec& b, ColliderRec& c);
  void ComputeCenterOfMass(BodyRec& b);
  btVector3 Inertia(const BodyRec& b) const;
  void AttachMoving(BodyRec& b);
  void Attach(BodyRec& b);
  void Rebuild(BodyRec& b);
  void ApplySettings(BodyRec& b);

  // ---- Colliders (PhysicsWorldColliders.cpp) ---------------------------------------------------
  bool MoveInPlace(ColliderRec& c, const ColliderDesc& d);

  // ---- Joints (PhysicsWorldJoints.cpp) ---------------------------------------------------------
  void BuildJoint(JointRec& j);
  void RebuildJoints(BodyRec& b);
  void RemoveJoint(JointId id);

  // ---- Queries (PhysicsWorldQueries.cpp) -------------------------------------------------------
  struct RayCallback;
  /// Whether a query may hit what a broad-phase proxy stands for, and the collider a hit on an object (a
  /// compound's child by index) stands for when the query takes it (nullptr otherwise).
  static bool MayHit(const RayQuery& query, const btBroadphaseProxy* proxy);
  static const ColliderRec* Hits(const RayQuery& query, const btCollisionObject* o, int child);
  bool StartsInside(const ColliderRec& c, Vector3 origin) const;
  bool CastClosest(const RayQuery& q, RayHit& out) const;
  std::vector<RayHit> CastAll(const RayQuery& q) const;

  // ---- Wheels (PhysicsWorldVehicles.cpp) -------------------------------------------------------
  WheelGround CastWheel(const BodyRec& b, const VehicleBody& vb, WheelRec& w) const;
  bool CastTread(const RayQuery& q, const WheelDesc& d, Quaternion frame, RayHit& out, float& rise) const;
  bool CastTyre(const RayQuery& q, WheelRec& w, Quaternion frame, RayHit& out) const;
  /// The tyre's cylinder swept down the wheel's travel: the touching centre's rise above the strut's
  /// lowest reach, the contact and its normal. False when nothing is
  /// met on the way or the tyre starts in something.
  bool SweepTyre(const RayQuery& q, WheelRec& w, Quaternion frame, float& rise, Vector3& point, Vector3& normal,
                 ColliderId& collider, BodyId& body) const;
  VehicleBody VehicleOf(const BodyRec& b) const;
  VehicleBody WithJointPush(const BodyRec& b, VehicleBody vb, float dt) const;
  bool WheelInputsChanged(const BodyRec& b);
  void StepVehicle(BodyRec& b, float dt);
  void PushGround(const WheelGround& g, const WheelState& s);
  void GatherLoads(float perSecond);

  // ---- Stepping (PhysicsWorld.cpp) -------------------------------------------------------------
  void SyncTriggers(BodyRec& b);
  void BeginStep(BodyRec& b, float dt);
  /// Before a push that would change the body's velocity by `dv` (m/s) and `dw` (rad/s): a push past the
  /// sleep thresholds wakes the body and starts its sleep countdown again; a smaller one leaves its sleep
  /// as it is, so rounding-level pushes (a parked truck's anti-roll bars and down-force) let it sleep.
  void WakeFor(BodyRec& b, btVector3 dv, btVector3 dw);
  void PlaceCarried(BodyRec& b, float dt);
  void EndStep(BodyRec& b);
  void Step(float dt);
  void Forget(ColliderRec& c) { tracker.Forget(c.id, triggerEvents, collisionEvents); }
  void ReaddAll();
};

}  // namespace taiga
