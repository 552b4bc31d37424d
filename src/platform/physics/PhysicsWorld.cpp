#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/JointBuilder.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PushLimitSolver.h"
#include "platform/physics/SlotMap.h"
#include "platform/physics/TerrainContact.h"

namespace taiga {
namespace physics_detail {

// Contacts combine both sides' friction and bounciness as their average, child collider by child collider.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const ColliderRec* c0 = ColliderOf(w0->getCollisionObject(), index0);
  const ColliderRec* c1 = ColliderOf(w1->getCollisionObject(), index1);
  if (!c0 || !c1) return false;
  cp.m_combinedFriction = 0.5f * (c0->desc.friction + c1->desc.friction);
  cp.m_combinedRestitution = 0.5f * (c0->desc.bounciness + c1->desc.bounciness);
  return true;
}

}  // namespace physics_detail

using namespace physics_detail;

namespace {

btTransform Translation(Vector3 v) { return btTransform(btQuaternion::getIdentity(), ToBt(v)); }

void ClearFeedback(btJointFeedback& f) {
  f.m_appliedForceBodyA.setZero();
  f.m_appliedTorqueBodyA.setZero();
  f.m_appliedForceBodyB.setZero();
  f.m_appliedTorqueBodyB.setZero();
}

const float kMaxRayLength = 1e4f;  // m; longer rays are cut here (Bullet's boxes lose precision beyond)

}  // namespace

struct PhysicsWorld::Impl {
  struct PairFilter : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      const ObjectInfo* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
      const ObjectInfo* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
      return a && b && impl->ShouldPair(*a, *b);
    }
  };

  WorldSettings settings;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  PushLimitSolver solver;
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

  explicit Impl(WorldSettings s) : settings(s) {
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(settings.gravity));
    world.getSolverInfo().m_numIterations = settings.solverIterations;
    gContactAddedCallback = &CombineMaterials;
    RegisterTerrainContacts(dispatcher);
  }

  ~Impl() {
    joints.ForEach([&](JointId, JointRec& j) { if (j.constraint) world.removeConstraint(j.constraint.get()); });
    bodies.ForEach([&](BodyId, BodyRec& b) { Detach(b); });
  }

  // ---- Filtering -------------------------------------------------------------------------------
  // Triggers and collisions need a moving body on one side; solid pairs need a dynamic one.
  bool ShouldPair(const ObjectInfo& a, const ObjectInfo& b) const {
    if (a.body == b.body) return false;
    const bool trigger = (a.collider && a.collider->desc.isTrigger) || (b.collider && b.collider->desc.isTrigger);
    const BodyKind ka = a.body->kind, kb = b.body->kind;
    if (ka == BodyKind::Static && kb == BodyKind::Static) return false;
    if (!trigger && ka != BodyKind::Dynamic && kb != BodyKind::Dynamic) return false;
    if (!a.body->settings.detectCollisions || !b.body->settings.detectCollisions) return false;
    return !(ignored[LayerOf(a)] & (1u << LayerOf(b)));
  }
  static int LayerOf(const ObjectInfo& i) {
    return std::clamp(i.collider ? i.collider->desc.layer : i.body->settings.layer, 0, 31);
  }
  uint32_t CollidesWithMask(int layer) const { return ~ignored[std::clamp(layer, 0, 31)]; }

  // ---- Poses -----------------------------------------------------------------------------------
  btTransform OriginPose(const BodyRec& b) const {
    if (b.rb) return b.rb->getWorldTransform() * Translation(-b.builtCom);
    return ToBt(b.position, b.rotation);
  }
  static btTransform ColliderPose(const ColliderRec& c) { return ToBt(c.desc.position, c.desc.rotation); }

  // ---- Building bodies -------------------------------------------------------------------------
  void Detach(BodyRec& b) {
    for (ColliderRec* c : b.colliders) {
      if (c->object) world.removeCollisionObject(c->object.get());
      c->object.reset();
      c->child = -1;
    }
    b.children.clear();
    if (b.rb && b.rb->isInWorld()) world.removeRigidBody(b.rb.get());
  }

  void AddOwnObject(BodyRec& b, ColliderRec& c) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(c.shape->shape());
    o->setUserPointer(&c.info);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= b.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    o->setFriction(c.desc.friction);
    o->setRestitution(c.desc.bounciness);
    o->setWorldTransform(OriginPose(b) * ColliderPose(c) * c.shape->offset());
    o->forceActivationState(b.kind == BodyKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    world.addCollisionObject(o.get(), -1, -1);
    c.object = std::move(o);
  }

  void ComputeCenterOfMass(BodyRec& b) {
    if (!b.autoCom) return;
    Vector3 sum;
    float volume = 0;
    for (ColliderRec* c : b.colliders) {
      if (!c->Live() || c->desc.isTrigger) continue;
      float v = ColliderShape::Volume(c->desc.shape);
      sum += c->desc.position * v;
      volume += v;
    }
    b.com = volume > 0 ? sum / volume : Vector3{};
  }

  // Each child's own inertia plus its offset from the centre of mass (child rotations ignored).
  btVector3 Inertia(const BodyRec& b) const {
    float volume = 0;
    for (ColliderRec* c : b.children) volume += ColliderShape::Volume(c->desc.shape);
    const float mass = std::max(b.settings.mass, 1e-6f);
    if (b.children.empty() || volume <= 0) return btVector3(mass, mass, mass) * 0.4f;
    btVector3 total(0, 0, 0);
    for (ColliderRec* c : b.children) {
      const float m = mass * ColliderShape::Volume(c->desc.shape) / volume;
      btVector3 own;
      c->shape->shape()->calculateLocalInertia(m, own);
      const Vector3 d = c->desc.position - b.com;
      total += own + btVector3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y) * m;
    }
    return total;
  }

  void AttachMoving(BodyRec& b) {
    const btTransform origin = OriginPose(b);
    ComputeCenterOfMass(b);
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderRec* c : b.colliders) {
      if (!c->Live() || c->desc.isTrigger) continue;
      c->child = compound->getNumChildShapes();
      compound->addChildShape(Translation(-b.com) * ColliderPose(*c) * c->shape->offset(), c->shape->shape());
      b.children.push_back(c);
    }
    const btTransform pose = origin * Translation(b.com);
    if (!b.rb) {
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, compound.get());
      b.rb = std::make_unique<btRigidBody>(info);
      b.rb->setUserPointer(&b.info);
    }
    b.rb->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    b.rb->setWorldTransform(pose);
    b.rb->setInterpolationWorldTransform(pose);
    b.builtCom = b.com;
    const bool dynamic = b.kind == BodyKind::Dynamic;
    int flags = b.rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags = dynamic ? flags & ~btCollisionObject::CF_KINEMATIC_OBJECT : flags | btCollisionObject::CF_KINEMATIC_OBJECT;
    b.rb->setCollisionFlags(flags);
    if (dynamic) b.rb->setMassProps(std::max(b.settings.mass, 1e-6f), Inertia(b));
    else b.rb->setMassProps(0, btVector3(0, 0, 0));
    b.rb->updateInertiaTensor();
    world.addRigidBody(b.rb.get(), -1, -1);
    b.rb->forceActivationState(dynamic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    b.rb->setDeactivationTime(0);
    ApplySettings(b);
    for (ColliderRec* c : b.colliders)
      if (c->Live() && c->desc.isTrigger) AddOwnObject(b, *c);
  }

  void Attach(BodyRec& b) {
    if (b.kind == BodyKind::Static) {
      if (b.rb) {
        btTransform origin = OriginPose(b);
        b.position = FromBt(origin.getOrigin());
        b.rotation = FromBt(origin.getRotation());
        b.rb.reset();
        b.compound.reset();
      }
      for (ColliderRec* c : b.colliders)
        if (c->Live()) AddOwnObject(b, *c);
    } else {
      AttachMoving(b);
    }
    RebuildJoints(b);
  }

  void Rebuild(BodyRec& b) {
    Vector3 v, w;
    if (b.rb) {
      v = FromBt(b.rb->getLinearVelocity());
      w = FromBt(b.rb->getAngularVelocity());
    }
    Detach(b);
    Attach(b);
    if (b.rb && b.kind == BodyKind::Dynamic) {
      b.rb->setLinearVelocity(ToBt(v));
      b.rb->setAngularVelocity(ToBt(w));
    }
  }

  void ApplySettings(BodyRec& b) {
    if (!b.rb) return;
    const BodySettings& s = b.settings;
    b.rb->setDamping(0, 0);  // drag is applied per step in the game's form, see Step
    const float sleep = std::sqrt(2.0f * std::max(s.sleepThreshold, 0.0f));
    b.rb->setSleepingThresholds(sleep, sleep);
    b.rb->setAngularFactor(s.freezeRotation ? 0.0f : 1.0f);
    const bool gravity = s.useGravity && b.kind == BodyKind::Dynamic;
    int flags = b.rb->getFlags();
    b.rb->setFlags(gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    b.rb->setGravity(gravity ? world.getGravity() : btVector3(0, 0, 0));
    float radius = 0;
    if (s.continuousCollision && b.compound) {
      btVector3 lo, hi;
      b.compound->getAabb(btTransform::getIdentity(), lo, hi);
      radius = 0.5f * (hi - lo)[(hi - lo).minAxis()];
    }
    b.rb->setCcdMotionThreshold(radius * 0.5f);
    b.rb->setCcdSweptSphereRadius(radius * 0.5f);
  }

  // ---- Joints ----------------------------------------------------------------------------------
  void BuildJoint(JointRec& j) {
    if (j.constraint) {
      world.removeConstraint(j.constraint.get());
      j.constraint.reset();
    }
    JointDesc& d = j.desc;
    BodyRec* a = bodies.Get(d.body);
    BodyRec* b = bodies.Get(d.connectedBody);
    if (!a || !a->rb) return;
    const btTransform aPose = OriginPose(*a);
    const btTransform bPose = b ? OriginPose(*b) : btTransform::getIdentity();
    const Quaternion frame = JointBuilder::Frame(d);
    if (d.autoConfigureConnectedAnchor) d.connectedAnchor = FromBt(bPose.inverse() * (aPose * ToBt(d.anchor)));
    const btQuaternion worldFrame = aPose.getRotation() * ToBt(frame);
    btTransform frameA = Translation(-a->com) * ToBt(d.anchor, frame);
    btTransform frameB(bPose.getRotation().inverse() * worldFrame, ToBt(d.connectedAnchor));
    btRigidBody* other = b && b->rb ? b->rb.get() : &btTypedConstraint::getFixedBody();
    if (b && b->rb) frameB = Translation(-b->com) * frameB;
    else if (b) frameB = bPose * frameB;  // a static connected body: its frame in world space
    const RotateOrder order = d.angularYMotion == JointMotion::Free && d.angularZMotion != JointMotion::Free ? RO_XZY : RO_XYZ;
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rb, *other, frameA, frameB, order);
    JointBuilder::Configure(*c, d);
    ClearFeedback(j.feedback);
    c->setJointFeedback(&j.feedback);
    c->enableFeedback(true);
    world.addConstraint(c.get(), true);
    a->rb->activate(true);
    j.constraint = std::move(c);
  }

  void RebuildJoints(BodyRec& b) {
    std::vector<JointId> live;
    for (JointId id : b.joints)
      if (JointRec* j = joints.Get(id)) {
        BuildJoint(*j);
        live.push_back(id);
      }
    b.joints = std::move(live);
  }

  void RemoveJoint(JointId id) {
    std::unique_ptr<JointRec> j = joints.Remove(id);
    if (!j) return;
    if (j->constraint) world.removeConstraint(j->constraint.get());
    for (BodyId bid : {j->desc.body, j->desc.connectedBody})
      if (BodyRec* b = bodies.Get(bid)) std::erase(b->joints, id);
  }

  // ---- Queries ---------------------------------------------------------------------------------
  bool StartsInside(const ColliderRec& c, Vector3 origin) const {
    const btTransform pose = OriginPose(*c.body) * ColliderPose(c);
    return ColliderShape::Contains(c.desc.shape, FromBt(pose.inverse() * ToBt(origin)));
  }

  struct RayCallback : btCollisionWorld::RayResultCallback {
    const Impl& impl;
    const RayQuery& query;
    float length;
    bool closest;
    std::vector<RayHit> hits;  ///< every hit (closest: unused)
    RayHit best;               ///< closest: the nearest hit so far
    bool any = false;

    RayCallback(const Impl& i, const RayQuery& q, float len, bool c) : impl(i), query(q), length(len), closest(c) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const ObjectInfo* info = InfoOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return info && !(query.ignoreBody && info->body->id == query.ignoreBody);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      const ColliderRec* c = ColliderOf(r.m_collisionObject, child);
      if (!c || !(query.layerMask & (1u << std::clamp(c->desc.layer, 0, 31)))) return m_closestHitFraction;
      if (c->desc.isTrigger && !query.queryTriggers) return m_closestHitFraction;
      if (impl.StartsInside(*c, query.origin)) return m_closestHitFraction;
      const Vector3 dir = query.direction.normalized();
      float distance = r.m_hitFraction * length;
      btVector3 n = normalInWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      Vector3 normal = FromBt(n).normalized();
      if (!Refine(*c, dir, distance, normal)) return m_closestHitFraction;
      if (Vector3::Dot(normal, dir) > 0) normal = -normal;
      m_collisionObject = r.m_collisionObject;
      if (!closest) {
        hits.push_back({query.origin + dir * distance, normal, distance, c->id, c->body->id});
        return m_closestHitFraction;
      }
      if (!any || distance < best.distance) best = {query.origin + dir * distance, normal, distance, c->id, c->body->id};
      any = true;
      m_closestHitFraction = std::min(m_closestHitFraction, distance / length);
      return m_closestHitFraction;
    }

    // Boxes and spheres get an exact hit in place of Bullet's approximate one.
    bool Refine(const ColliderRec& c, Vector3 dir, float& distance, Vector3& normal) const {
      const btTransform pose = impl.OriginPose(*c.body) * ColliderPose(c);
      const btTransform inv = pose.inverse();
      float exactDistance;
      Vector3 localNormal;
      bool exact;
      const Vector3 o = FromBt(inv * ToBt(query.origin));
      const Vector3 d = FromBt(inv.getBasis() * ToBt(dir));
      if (!ColliderShape::IntersectRay(c.desc.shape, o, d, exactDistance, localNormal, exact)) return false;
      if (!exact) return true;
      if (exactDistance > length) return false;
      distance = exactDistance;
      normal = FromBt(pose.getBasis() * ToBt(localNormal));
      return true;
    }
  };

  // The nearest hit without building a list (wheel rays, Raycast).
  bool CastClosest(const RayQuery& q, RayHit& out) const {
    const Vector3 dir = q.direction.normalized();
    const float length = std::min(q.maxDistance, kMaxRayLength);
    if (dir.sqrMagnitude() == 0 || length <= 0) return false;
    RayCallback cb(*this, q, length, true);
    world.rayTest(ToBt(q.origin), ToBt(q.origin + dir * length), cb);
    if (cb.any) out = cb.best;
    return cb.any;
  }

  // Every hit, once per collider (its nearest), nearest first.
  std::vector<RayHit> CastAll(const RayQuery& q) const {
    const Vector3 dir = q.direction.normalized();
    const float length = std::min(q.maxDistance, kMaxRayLength);
    if (dir.sqrMagnitude() == 0 || length <= 0) return {};
    RayCallback cb(*this, q, length, false);
    world.rayTest(ToBt(q.origin), ToBt(q.origin + dir * length), cb);
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    // Bullet may report a collider several times (triangle edges, several triangles); keep its nearest.
    std::vector<RayHit> unique;
    for (const RayHit& h : cb.hits)
      if (std::none_of(unique.begin(), unique.end(), [&](const RayHit& u) { return u.collider == h.collider; }))
        unique.push_back(h);
    return unique;
  }

  // ---- Stepping --------------------------------------------------------------------------------
  void SyncTriggers(BodyRec& b) {
    if (!b.rb) return;
    const btTransform origin = OriginPose(b);
    for (ColliderRec* c : b.colliders)
      if (c->object) c->object->setWorldTransform(origin * ColliderPose(*c) * c->shape->offset());
  }

  void BeginStep(BodyRec& b, float dt) {
    const btTransform origin = OriginPose(b);
    b.previousPosition = FromBt(origin.getOrigin());
    b.previousRotation = FromBt(origin.getRotation());
    if (!b.rb) return;
    b.velocityBefore = FromBt(b.rb->getLinearVelocity());
    if (b.hasTarget) {
      b.hasTarget = false;
      b.rb->setWorldTransform(ToBt(b.targetPosition, b.targetRotation) * Translation(b.com));
    }
    if (b.kind == BodyKind::Dynamic && b.rb->isActive()) {
      b.rb->setLinearVelocity(b.rb->getLinearVelocity() / (1.0f + std::max(b.settings.drag, 0.0f) * dt));
      b.rb->setAngularVelocity(b.rb->getAngularVelocity() / (1.0f + std::max(b.settings.angularDrag, 0.0f) * dt));
    }
    SyncTriggers(b);
  }

  void EndStep(BodyRec& b) {
    if (!b.rb) return;
    if (b.kind == BodyKind::Dynamic) {
      const btVector3 w = b.rb->getAngularVelocity();
      const float max = std::max(b.settings.maxAngularVelocity, 0.0f);
      if (w.length() > max) b.rb->setAngularVelocity(w * (max / w.length()));
    }
    SyncTriggers(b);
  }

  WheelGround CastWheel(const BodyRec& b, const VehicleBody& vb, const WheelDesc& d) const {
    Vector3 top;
    Quaternion frame;
    WheelSolver::WheelFrame(vb, d, top, frame);
    const Vector3 up = frame * Vector3::up();
    RayQuery q;
    q.origin = top + up * d.radius;
    q.direction = -up;
    q.maxDistance = d.suspensionDistance + 2 * d.radius;
    q.layerMask = uint32_t(d.layerMask) & CollidesWithMask(b.settings.layer);
    q.queryTriggers = false;
    q.ignoreBody = b.id;
    RayHit hit;
    if (!(d.contactQuery == WheelContactQuery::Tyre ? CastTyre(q, d, frame, hit) : CastClosest(q, hit))) return {};
    WheelGround g{true, hit.point, hit.normal, {}, hit.collider};
    if (const BodyRec* ground = bodies.Get(hit.body); ground && ground->rb)
      g.groundVelocity = FromBt(ground->rb->getVelocityInLocalPoint(ToBt(g.point) - ground->rb->getCenterOfMassPosition()));
    return g;
  }

  // The tyre meets the ground where its circle first touches it: rays down the strut at points along the
  // tread's length (out to 45 degrees of the rim each way) and across its width. A ray `ahead` m in front
  // of the centre that hits `t` m down would touch the circle with the centre sqrt(r^2 - ahead^2) above the
  // hit; the highest such centre wins. Its contact normal runs from the hit to that centre (a log or an
  // edge pushes the tyre up and back), with the point set so the strut formula of the solver gives that
  // centre exactly. `q` is the centre ray.
  bool CastTyre(const RayQuery& q, const WheelDesc& d, Quaternion frame, RayHit& out) const {
    static constexpr float kAlong[] = {0, -0.259f, 0.259f, -0.5f, 0.5f, -0.707f, 0.707f};  // sin 0, 15, 30, 45 deg
    const Vector3 up = -q.direction, forward = frame * Vector3::forward(), right = frame * Vector3::right();
    const float r = d.radius;
    // Another sample must lift the tyre this much more than the centre line to take over, so flat
    // ground keeps the plain ray's contact (no sideways or fore-and-aft push from rounding).
    constexpr float kMargin = 0.002f;
    bool any = false, rounded = false;
    float bestRise = 0;  // height of the touching centre above the strut's lowest reach
    Vector3 bestCentre;
    auto probe = [&](Vector3 offset, float ahead) {
      RayQuery p = q;
      p.origin += offset;
      RayHit hit;
      if (!CastClosest(p, hit)) return;
      const float lift = std::sqrt(std::max(r * r - ahead * ahead, 0.0f));
      const float rise = q.maxDistance - hit.distance + lift;
      if (any && rise <= bestRise + kMargin) return;
      any = true;
      bestRise = rise;
      out = hit;
      rounded = ahead != 0;
      bestCentre = hit.point - offset + up * lift;  // the centre on the strut when the tyre touches there
    };
    for (float s : kAlong) probe(forward * (s * r), s * r);
    // Across the tread the tyre is flat: ground under its side keeps the surface's own normal.
    for (float side : {-0.4f, 0.4f}) probe(right * (side * d.width), 0);
    if (!any || !rounded) return any;
    Vector3 n = bestCentre - out.point;
    if (n.sqrMagnitude() < 1e-8f || Vector3::Dot(n, up) <= 0) return true;  // keep the surface's own normal
    n = n.normalized();
    const float cosine = Vector3::Dot(n, up);
    out.normal = n;
    out.point += n * (r * (1 - cosine));
    return true;
  }

  VehicleBody VehicleOf(const BodyRec& b) const {
    VehicleBody vb;
    vb.mass = 1.0f / b.rb->getInvMass();
    const btMatrix3x3& inv = b.rb->getInvInertiaTensorWorld();
    for (int r = 0; r < 3; ++r) vb.inverseInertiaWorld.row[r] = FromBt(inv.getRow(r));
    const btTransform origin = OriginPose(b);
    vb.centerOfMass = FromBt(b.rb->getCenterOfMassPosition());
    vb.originPosition = FromBt(origin.getOrigin());
    vb.rotation = FromBt(origin.getRotation());
    vb.velocity = FromBt(b.rb->getLinearVelocity());
    vb.angularVelocity = FromBt(b.rb->getAngularVelocity());
    vb.gravity = FromBt(b.rb->getGravity());
    return vb;
  }

  // The wheels see what the body's joints (a trailer's hitch) pushed it with in the last step, as the
  // joints will push again after them: tyres that hold the body at rest then hold against the hitch too,
  // instead of the hitch's push being left over after the wheels each step (a parked rig would creep).
  VehicleBody WithJointPush(const BodyRec& b, VehicleBody vb, float dt) const {
    for (JointId id : b.joints) {
      const JointRec* j = joints.Get(id);
      if (!j || !j->constraint) continue;
      const bool isA = j->desc.body == b.id;
      const btJointFeedback& f = j->feedback;
      vb.velocity += FromBt(isA ? f.m_appliedForceBodyA : f.m_appliedForceBodyB) * (dt / vb.mass);
      vb.angularVelocity += vb.inverseInertiaWorld * FromBt(isA ? f.m_appliedTorqueBodyA : f.m_appliedTorqueBodyB) * dt;
    }
    return vb;
  }

  // A parked vehicle may sleep; any new input wakes it.
  bool WheelInputsChanged(const BodyRec& b) {
    bool changed = false;
    for (WheelId id : b.wheels) {
      WheelRec* w = wheels.Get(id);
      const WheelDesc& d = w->wheel.desc;
      if (d.motorTorque != 0 || d.motorTorque != w->lastMotor || d.brakeTorque != w->lastBrake || d.steerAngle != w->lastSteer)
        changed = true;
      w->lastMotor = d.motorTorque;
      w->lastBrake = d.brakeTorque;
      w->lastSteer = d.steerAngle;
    }
    return changed;
  }

  void StepVehicle(BodyRec& b, float dt) {
    if (b.wheels.empty() || !b.rb || b.kind != BodyKind::Dynamic) return;
    if (WheelInputsChanged(b)) b.rb->activate(true);
    if (!b.rb->isActive()) return;
    const VehicleBody vb = WithJointPush(b, VehicleOf(b), dt);
    std::vector<Wheel*>& ws = scratchWheels;  // kept between vehicles and steps: no allocation per step
    std::vector<WheelGround>& ground = scratchGround;
    ws.clear();
    ground.clear();
    for (WheelId id : b.wheels) {
      WheelRec* w = wheels.Get(id);
      ws.push_back(&w->wheel);
      ground.push_back(CastWheel(b, vb, w->wheel.desc));
    }
    const int steps = vb.velocity.magnitude() < b.substeps.speedThreshold ? b.substeps.stepsBelow : b.substeps.stepsAbove;
    const VehicleImpulse impulse = WheelSolver::Step(vb, ws, ground, dt, steps);
    b.rb->applyCentralImpulse(ToBt(impulse.linear));
    b.rb->applyTorqueImpulse(ToBt(impulse.angular));
    for (size_t i = 0; i < ws.size(); ++i) PushGround(ground[i], ws[i]->state);
  }

  // The ground under a wheel feels the opposite of what it gave the wheel (logs, trailers, platforms).
  void PushGround(const WheelGround& g, const WheelState& s) {
    if (!g.hit || !s.isGrounded) return;
    BodyRec* ground = bodies.Get(GetColliderBody(g.collider));
    if (!ground || !ground->rb || ground->kind != BodyKind::Dynamic) return;
    ground->rb->activate(true);
    ground->rb->applyImpulse(ToBt(-s.impulse), ToBt(s.point) - ground->rb->getCenterOfMassPosition());
  }

  // A carried kinematic part stands on its carrier's pose at the start of the step, where the bodies it
  // touches are, and is given the carrier's motion through the step (its velocity after the wheels' push
  // plus gravity and the forces gathered for the step) plus its own move since it was last placed. Bullet
  // takes a kinematic body's velocity from its last two poses, so the pose it came from is set to give it.
  // Placed where the scene drew the carrier it would trail a moving truck by up to a step (22 cm at
  // 40 km/h); placed where the carrier ends the step it would stand ahead of what it touches. Either way
  // it shoves what lies on the truck.
  void PlaceCarried(BodyRec& b, float dt) {
    if (!b.carrier || b.kind != BodyKind::Kinematic || !b.rb) return;
    const BodyRec* c = bodies.Get(b.carrier);
    if (!c || !c->rb) return;
    const float h = dt / float(std::max(settings.solverSubSteps, 1));
    btTransform carrierNext = c->rb->getWorldTransform();
    if (c->kind == BodyKind::Dynamic && c->rb->isActive()) {
      const btRigidBody& r = *c->rb;
      const btVector3 v = r.getLinearVelocity() + (r.getTotalForce() * r.getInvMass() + r.getGravity()) * h;
      const btVector3 w = r.getAngularVelocity() + r.getInvInertiaTensorWorld() * r.getTotalTorque() * h;
      btTransformUtil::integrateTransform(r.getWorldTransform(), v, w, h, carrierNext);
    }
    const btTransform carrierNow = OriginPose(*c), com = Translation(b.com);
    carrierNext = carrierNext * Translation(-c->builtCom);
    const btTransform local = ToBt(b.carriedPosition, b.carriedRotation);
    const btTransform here = carrierNow * local * com;
    btVector3 v, w;
    btTransformUtil::calculateVelocity(carrierNow * ToBt(b.placedPosition, b.placedRotation) * com, carrierNext * local * com, h, v, w);
    btTransform before;
    btTransformUtil::integrateTransform(here, -v, -w, h, before);
    b.rb->setInterpolationWorldTransform(before);
    b.rb->setWorldTransform(here);
    b.placedPosition = b.carriedPosition;
    b.placedRotation = b.carriedRotation;
    SyncTriggers(b);
  }

  BodyId GetColliderBody(ColliderId id) const {
    const ColliderRec* c = colliders.Get(id);
    return c ? c->body->id : BodyId{};
  }

  void Step(float dt) {
    if (dt <= 0) return;
    triggerEvents.clear();  // untaken events of the previous step are dropped
    collisionEvents.clear();
    bodies.ForEach([&](BodyId, BodyRec& b) { BeginStep(b, dt); });
    bodies.ForEach([&](BodyId, BodyRec& b) { StepVehicle(b, dt); });
    bodies.ForEach([&](BodyId, BodyRec& b) { PlaceCarried(b, dt); });
    // Joints of sleeping bodies are not solved: they must not keep an old push.
    joints.ForEach([](JointId, JointRec& j) { ClearFeedback(j.feedback); });
    const int n = std::max(settings.solverSubSteps, 1);
    for (int i = 0; i < n; ++i) {
      world.stepSimulation(dt / float(n), 0, dt / float(n));
      MarkPushLimits(dispatcher, bodies, dt / float(n));
    }
    bodies.ForEach([&](BodyId, BodyRec& b) { EndStep(b); });
    tracker.Update(
        dispatcher,
        [](const btCollisionObject* o, int child) {
          const ColliderRec* c = ColliderOf(o, child);
          if (!c) return ContactTracker::Side{};
          return ContactTracker::Side{c->id, c->body->id, c->desc.isTrigger};
        },
        [&](BodyId id) { const BodyRec* b = bodies.Get(id); return b ? b->velocityBefore : Vector3{}; },
        triggerEvents, collisionEvents);
  }

  void Forget(ColliderRec& c) { tracker.Forget(c.id, triggerEvents, collisionEvents); }
  bool MoveInPlace(ColliderRec& c, const ColliderDesc& d);

  void ReaddAll() {
    bodies.ForEach([&](BodyId, BodyRec& b) { Rebuild(b); });
  }
};

// ---- PhysicsWorld --------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(WorldSettings settings) : impl_(std::make_unique<Impl>(settings)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }
Vector3 PhysicsWorld::gravity() const { return impl_->settings.gravity; }

void PhysicsWorld::SetGravity(Vector3 g) {
  impl_->settings.gravity = g;
  impl_->world.setGravity(ToBt(g));
  impl_->bodies.ForEach([&](BodyId, BodyRec& b) { impl_->ApplySettings(b); });
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  a = std::clamp(a, 0, 31);
  b = std::clamp(b, 0, 31);
  const bool was = GetIgnoreLayerCollision(a, b);
  impl_->ignored[a] = ignore ? impl_->ignored[a] | (1u << b) : impl_->ignored[a] & ~(1u << b);
  impl_->ignored[b] = ignore ? impl_->ignored[b] | (1u << a) : impl_->ignored[b] & ~(1u << a);
  if (was != ignore) impl_->ReaddAll();  // Bullet caches pairs: re-add so the filter sees every pair again
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return impl_->ignored[std::clamp(a, 0, 31)] & (1u << std::clamp(b, 0, 31));
}

std::vector<TriggerEvent> PhysicsWorld::TakeTriggerEvents() { return std::exchange(impl_->triggerEvents, {}); }
std::vector<CollisionEvent> PhysicsWorld::TakeCollisionEvents() { return std::exchange(impl_->collisionEvents, {}); }

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
  auto rec = std::make_unique<BodyRec>();
  BodyRec* b = rec.get();
  b->kind = desc.kind;
  b->settings = desc.settings;
  b->position = b->previousPosition = desc.position;
  b->rotation = b->previousRotation = desc.rotation.normalized();
  b->info.body = b;
  b->id = impl_->bodies.Insert(std::move(rec));
  impl_->Attach(*b);
  return b->id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  for (ColliderRec* c : b->colliders) impl_->Forget(*c);
  for (JointId j : std::vector<JointId>(b->joints)) impl_->RemoveJoint(j);
  for (WheelId w : b->wheels) impl_->wheels.Remove(w);
  impl_->Detach(*b);
  for (ColliderRec* c : b->colliders) impl_->colliders.Remove(c->id);
  impl_->bodies.Remove(id);
}

bool PhysicsWorld::Exists(BodyId id) const { return impl_->bodies.Get(id) != nullptr; }
bool PhysicsWorld::Exists(ColliderId id) const { return impl_->colliders.Get(id) != nullptr; }
bool PhysicsWorld::Exists(JointId id) const { return impl_->joints.Get(id) != nullptr; }
bool PhysicsWorld::Exists(WheelId id) const { return impl_->wheels.Get(id) != nullptr; }

BodyKind PhysicsWorld::GetKind(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b ? b->kind : BodyKind::Static;
}

void PhysicsWorld::SetKind(BodyId id, BodyKind kind) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b || b->kind == kind) return;
  impl_->Detach(*b);
  if (kind == BodyKind::Static) {
    b->kind = kind;
    impl_->Attach(*b);
    return;
  }
  const bool wasStatic = b->kind == BodyKind::Static;
  b->kind = kind;
  impl_->Attach(*b);
  if (!wasStatic && kind == BodyKind::Dynamic) b->rb->setLinearVelocity(btVector3(0, 0, 0));
}

const BodySettings& PhysicsWorld::GetSettings(BodyId id) const {
  static const BodySettings none;
  const BodyRec* b = impl_->bodies.Get(id);
  return b ? b->settings : none;
}

void PhysicsWorld::SetSettings(BodyId id, const BodySettings& s) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  const bool rebuild = s.mass != b->settings.mass || s.layer != b->settings.layer ||
                       s.detectCollisions != b->settings.detectCollisions;
  b->settings = s;
  if (rebuild) impl_->Rebuild(*b);
  else impl_->ApplySettings(*b);
}

Vector3 PhysicsWorld::GetPosition(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b ? FromBt(impl_->OriginPose(*b).getOrigin()) : Vector3{};
}

Quaternion PhysicsWorld::GetRotation(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b ? FromBt(impl_->OriginPose(*b).getRotation()) : Quaternion{};
}

void PhysicsWorld::GetInterpolatedPose(BodyId id, float alpha, Vector3& position, Quaternion& rotation) const {
  const BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  const btTransform now = impl_->OriginPose(*b);
  position = Vector3::LerpUnclamped(b->previousPosition, FromBt(now.getOrigin()), alpha);
  rotation = Quaternion::SlerpUnclamped(b->previousRotation, FromBt(now.getRotation()), alpha);
}

void PhysicsWorld::SetPose(BodyId id, Vector3 position, Quaternion rotation) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  rotation = rotation.normalized();
  if (!b->rb) {
    b->position = position;
    b->rotation = rotation;
    for (ColliderRec* c : b->colliders)
      if (c->object) {
        c->object->setWorldTransform(ToBt(position, rotation) * Impl::ColliderPose(*c) * c->shape->offset());
        impl_->world.updateSingleAabb(c->object.get());
      }
    return;
  }
  // The wheels' last ground contacts belong to the old place: they hang until the next step finds ground.
  for (WheelId id : b->wheels)
    if (WheelRec* w = impl_->wheels.Get(id)) {
      const float spin = w->wheel.state.angularVelocity;
      w->wheel.state = WheelState{};
      w->wheel.state.suspensionPosition = w->wheel.desc.suspensionDistance;
      w->wheel.state.angularVelocity = spin;
    }
  const btTransform pose = ToBt(position, rotation) * Translation(b->com);
  b->hasTarget = false;
  b->carrier = {};
  b->rb->setWorldTransform(pose);
  b->rb->setInterpolationWorldTransform(pose);
  b->rb->activate(true);
  impl_->world.updateSingleAabb(b->rb.get());
  impl_->SyncTriggers(*b);
}

void PhysicsWorld::MoveKinematic(BodyId id, Vector3 position, Quaternion rotation) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  if (b->kind != BodyKind::Kinematic) return SetPose(id, position, rotation);
  b->carrier = {};
  b->hasTarget = true;
  b->targetPosition = position;
  b->targetRotation = rotation.normalized();
}

void PhysicsWorld::MoveKinematicOn(BodyId id, BodyId carrier, Vector3 localPosition, Quaternion localRotation) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  if (b->kind != BodyKind::Kinematic || !impl_->bodies.Get(carrier)) return;
  b->hasTarget = false;
  if (b->carrier != carrier) {  // newly carried: no move of its own yet
    b->placedPosition = localPosition;
    b->placedRotation = localRotation.normalized();
  }
  b->carrier = carrier;
  b->carriedPosition = localPosition;
  b->carriedRotation = localRotation.normalized();
}

Vector3 PhysicsWorld::GetVelocity(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b && b->rb ? FromBt(b->rb->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vector3 v) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb || b->kind != BodyKind::Dynamic) return;
  b->rb->setLinearVelocity(ToBt(v));
  if (v.sqrMagnitude() > 0) b->rb->activate(true);
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b && b->rb ? FromBt(b->rb->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 w) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb || b->kind != BodyKind::Dynamic) return;
  b->rb->setAngularVelocity(ToBt(w));
  if (w.sqrMagnitude() > 0) b->rb->activate(true);
}

Vector3 PhysicsWorld::GetPointVelocity(BodyId id, Vector3 point) const {
  const BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb) return {};
  return FromBt(b->rb->getVelocityInLocalPoint(ToBt(point) - b->rb->getCenterOfMassPosition()));
}

Vector3 PhysicsWorld::GetCenterOfMass(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b ? b->com : Vector3{};
}

void PhysicsWorld::SetCenterOfMass(BodyId id, Vector3 local) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  b->autoCom = false;
  b->com = local;
  impl_->Rebuild(*b);
}

void PhysicsWorld::ResetCenterOfMass(BodyId id) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  b->autoCom = true;
  impl_->Rebuild(*b);
}

void PhysicsWorld::AddForce(BodyId id, Vector3 f, ForceMode mode) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb || b->kind != BodyKind::Dynamic) return;
  b->rb->activate(true);
  const float mass = 1.0f / b->rb->getInvMass();
  switch (mode) {
    case ForceMode::Force: b->rb->applyCentralForce(ToBt(f)); break;
    case ForceMode::Acceleration: b->rb->applyCentralForce(ToBt(f * mass)); break;
    case ForceMode::Impulse: b->rb->applyCentralImpulse(ToBt(f)); break;
    case ForceMode::VelocityChange: b->rb->applyCentralImpulse(ToBt(f * mass)); break;
  }
}

void PhysicsWorld::AddForceAtPosition(BodyId id, Vector3 f, Vector3 point, ForceMode mode) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb || b->kind != BodyKind::Dynamic) return;
  b->rb->activate(true);
  const btVector3 rel = ToBt(point) - b->rb->getCenterOfMassPosition();
  const float mass = 1.0f / b->rb->getInvMass();
  switch (mode) {
    case ForceMode::Force: b->rb->applyForce(ToBt(f), rel); break;
    case ForceMode::Acceleration: b->rb->applyForce(ToBt(f * mass), rel); break;
    case ForceMode::Impulse: b->rb->applyImpulse(ToBt(f), rel); break;
    case ForceMode::VelocityChange: b->rb->applyImpulse(ToBt(f * mass), rel); break;
  }
}

void PhysicsWorld::AddTorque(BodyId id, Vector3 t, ForceMode mode) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb || b->kind != BodyKind::Dynamic) return;
  b->rb->activate(true);
  btVector3 torque = ToBt(t);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
    torque = b->rb->getInvInertiaTensorWorld().inverse() * torque;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->rb->applyTorque(torque);
  else b->rb->applyTorqueImpulse(torque);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b && b->rb && b->kind == BodyKind::Dynamic && !b->rb->isActive();
}

bool PhysicsWorld::IsPushAtLimit(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b && b->pushAtLimit;
}

void PhysicsWorld::WakeUp(BodyId id) {
  if (BodyRec* b = impl_->bodies.Get(id); b && b->rb) b->rb->activate(true);
}

void PhysicsWorld::Sleep(BodyId id) {
  if (BodyRec* b = impl_->bodies.Get(id); b && b->rb && b->kind == BodyKind::Dynamic) {
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
    b->rb->setAngularVelocity(btVector3(0, 0, 0));
    b->rb->setActivationState(ISLAND_SLEEPING);
  }
}

ColliderId PhysicsWorld::AddCollider(BodyId bodyId, const ColliderDesc& desc) {
  BodyRec* b = impl_->bodies.Get(bodyId);
  if (!b) return {};
  auto rec = std::make_unique<ColliderRec>();
  ColliderRec* c = rec.get();
  c->body = b;
  c->desc = desc;
  c->desc.rotation = desc.rotation.normalized();
  c->shape = ColliderShape::Build(desc.shape, b->kind != BodyKind::Static);
  c->info = {b, c};
  c->id = impl_->colliders.Insert(std::move(rec));
  impl_->Detach(*b);
  b->colliders.push_back(c);
  impl_->Attach(*b);
  return c->id;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
  ColliderRec* c = impl_->colliders.Get(id);
  if (!c) return;
  BodyRec* b = c->body;
  impl_->Forget(*c);
  impl_->Detach(*b);
  std::erase(b->colliders, c);
  impl_->colliders.Remove(id);
  impl_->Attach(*b);
}

namespace {

bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
  return a.type == b.type && a.size == b.size && a.radius == b.radius && a.height == b.height &&
         a.direction == b.direction && a.convex == b.convex && a.mesh == b.mesh && a.heightfield == b.heightfield;
}

}  // namespace

// A collider that only moved, or changed material, is updated in place: rebuilding its body would drop
// the body's contacts and report them ending and beginning again.
bool PhysicsWorld::Impl::MoveInPlace(ColliderRec& c, const ColliderDesc& d) {
  const ColliderDesc& o = c.desc;
  if (!c.shape || !SameGeometry(o.shape, d.shape) || o.isTrigger != d.isTrigger || o.enabled != d.enabled ||
      o.layer != d.layer)
    return false;
  BodyRec& b = *c.body;
  c.desc = d;
  c.desc.rotation = d.rotation.normalized();
  if (c.object) {
    c.object->setWorldTransform(OriginPose(b) * ColliderPose(c) * c.shape->offset());
    c.object->setFriction(d.friction);
    c.object->setRestitution(d.bounciness);
    world.updateSingleAabb(c.object.get());
  } else if (c.child >= 0 && b.compound) {
    b.compound->updateChildTransform(c.child, Translation(-b.builtCom) * ColliderPose(c) * c.shape->offset(), true);
    world.updateSingleAabb(b.rb.get());
  }
  return true;
}

void PhysicsWorld::UpdateCollider(ColliderId id, const ColliderDesc& desc) {
  ColliderRec* c = impl_->colliders.Get(id);
  if (!c) return;
  if (impl_->MoveInPlace(*c, desc)) return;
  if (!desc.enabled || desc.isTrigger != c->desc.isTrigger) impl_->Forget(*c);
  BodyRec* b = c->body;
  impl_->Detach(*b);
  c->desc = desc;
  c->desc.rotation = desc.rotation.normalized();
  c->shape = ColliderShape::Build(desc.shape, b->kind != BodyKind::Static);
  impl_->Attach(*b);
}

void PhysicsWorld::RefitMesh(ColliderId id, Vector3 changedMin, Vector3 changedMax) {
  ColliderRec* c = impl_->colliders.Get(id);
  if (!c || !c->shape || !c->desc.shape.mesh) return;
  if (c->body->kind == BodyKind::Static && c->shape->RefitMesh(*c->desc.shape.mesh, changedMin, changedMax)) {
    if (c->object) impl_->world.updateSingleAabb(c->object.get());
    return;
  }
  // Moved beyond the tree's room, or a hull on a moving body: build the shape again.
  BodyRec* b = c->body;
  impl_->Detach(*b);
  c->shape = ColliderShape::Build(c->desc.shape, b->kind != BodyKind::Static);
  impl_->Attach(*b);
}

const ColliderDesc& PhysicsWorld::GetCollider(ColliderId id) const {
  static const ColliderDesc none;
  const ColliderRec* c = impl_->colliders.Get(id);
  return c ? c->desc : none;
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.Get(id);
  return c ? c->body->id : BodyId{};
}

std::optional<RayHit> PhysicsWorld::Raycast(const RayQuery& q) const {
  RayHit hit;
  if (!impl_->CastClosest(q, hit)) return std::nullopt;
  return hit;
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const RayQuery& q) const { return impl_->CastAll(q); }

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
  BodyRec* a = impl_->bodies.Get(desc.body);
  if (!a || !a->rb) return {};
  auto rec = std::make_unique<JointRec>();
  rec->desc = desc;
  JointRec* j = rec.get();
  JointId id = impl_->joints.Insert(std::move(rec));
  a->joints.push_back(id);
  if (BodyRec* b = impl_->bodies.Get(desc.connectedBody)) b->joints.push_back(id);
  impl_->BuildJoint(*j);
  return id;
}

void PhysicsWorld::DestroyJoint(JointId id) { impl_->RemoveJoint(id); }

void PhysicsWorld::UpdateJoint(JointId id, const JointDesc& desc) {
  JointRec* j = impl_->joints.Get(id);
  if (!j) return;
  if (desc.body != j->desc.body || desc.connectedBody != j->desc.connectedBody) {
    impl_->RemoveJoint(id);
    return;  // a joint between other bodies is a new joint
  }
  j->desc = desc;
  impl_->BuildJoint(*j);
}

const JointDesc& PhysicsWorld::GetJoint(JointId id) const {
  static const JointDesc none;
  const JointRec* j = impl_->joints.Get(id);
  return j ? j->desc : none;
}

WheelId PhysicsWorld::AddWheel(BodyId bodyId, const WheelDesc& desc) {
  BodyRec* b = impl_->bodies.Get(bodyId);
  if (!b) return {};
  auto rec = std::make_unique<WheelRec>();
  rec->body = bodyId;
  rec->wheel.desc = desc;
  rec->wheel.state.suspensionPosition = desc.suspensionDistance;
  WheelId id = impl_->wheels.Insert(std::move(rec));
  b->wheels.push_back(id);
  return id;
}

void PhysicsWorld::RemoveWheel(WheelId id) {
  WheelRec* w = impl_->wheels.Get(id);
  if (!w) return;
  if (BodyRec* b = impl_->bodies.Get(w->body)) std::erase(b->wheels, id);
  impl_->wheels.Remove(id);
}

void PhysicsWorld::SetWheel(WheelId id, const WheelDesc& desc) {
  if (WheelRec* w = impl_->wheels.Get(id)) w->wheel.desc = desc;
}

const WheelDesc& PhysicsWorld::GetWheel(WheelId id) const {
  static const WheelDesc none;
  const WheelRec* w = impl_->wheels.Get(id);
  return w ? w->wheel.desc : none;
}

const WheelState& PhysicsWorld::GetWheelState(WheelId id) const {
  static const WheelState none;
  const WheelRec* w = impl_->wheels.Get(id);
  return w ? w->wheel.state : none;
}

void PhysicsWorld::SetVehicleSubsteps(BodyId id, const VehicleSubsteps& s) {
  if (BodyRec* b = impl_->bodies.Get(id)) b->substeps = s;
}

}  // namespace taiga
