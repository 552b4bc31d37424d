#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace taiga {
namespace {

bool Near(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
bool Near(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-7f; }

// Sizes are compared within a few parts in a million: a turning body's world scale wobbles in its last
// bits, and rebuilding the shape for that would keep the body from ever falling asleep.
bool NearSize(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(std::fabs(a), std::fabs(b)); }

bool SameShape(const ColliderGeometry& a, const ColliderGeometry& b) {
  return a.type == b.type && Near(a.size, b.size) && NearSize(a.radius, b.radius) && NearSize(a.height, b.height) &&
         a.direction == b.direction && a.convex == b.convex && a.mesh == b.mesh && a.heightfield == b.heightfield;
}

bool SameCollider(const ColliderDesc& a, const ColliderDesc& b) {
  return SameShape(a.shape, b.shape) && Near(a.position, b.position) && Near(a.rotation, b.rotation) &&
         a.isTrigger == b.isTrigger && a.enabled == b.enabled && a.layer == b.layer && a.friction == b.friction &&
         a.bounciness == b.bounciness && a.contactEvents == b.contactEvents;
}

// Whether a component on the object overrides a collision hook.
bool Listens(const SceneObject& o) {
  for (const auto& c : o.components())
    if (c->type().collisionHooks) return true;
  return false;
}

Vector3 InverseScale(Vector3 s) { return {s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0}; }

int Depth(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {}
PhysicsSystem::~PhysicsSystem() = default;

// ---- Registration --------------------------------------------------------------------------------

PhysicsSystem::ColliderEntry* PhysicsSystem::Find(const Collider& c) const {
  auto it = colliderIndex_.find(&c);
  return it == colliderIndex_.end() ? nullptr : it->second;
}

PhysicsSystem::BodyEntry* PhysicsSystem::Find(const RigidBody& b) const {
  auto it = bodyIndex_.find(&b);
  return it == bodyIndex_.end() ? nullptr : it->second;
}

RigidBody* PhysicsSystem::FindOwner(const Transform& start) const {
  for (const Transform* t = &start; t; t = t->parent())
    for (RigidBody* b : t->object().GetComponents<RigidBody>())
      if (Find(*b)) return b;
  return nullptr;
}

RigidBody* PhysicsSystem::OwnerOf(const Collider& c) const {
  if (ColliderEntry* e = Find(c); e && e->id) return e->owner;
  for (const Retired& r : retired_)
    if (r.collider == &c) return r.owner;
  return nullptr;
}

RigidBody* PhysicsSystem::OwnerOf(const WheelCollider& w) const {
  for (const WheelEntry& e : wheels_)
    if (e.wheel == &w) return e.owner;
  return nullptr;
}

Collider* PhysicsSystem::ColliderOf(ColliderId id) const {
  auto it = colliderById_.find(id.key());
  if (it != colliderById_.end()) return it->second;
  for (const Retired& r : retired_)
    if (r.key == id.key()) return r.collider;
  return nullptr;
}

void PhysicsSystem::Register(Collider& c) {
  if (Find(c)) return;
  colliders_.push_back(std::make_unique<ColliderEntry>());
  ColliderEntry& e = *colliders_.back();
  e.collider = &c;
  colliderIndex_[&c] = &e;
  e.owner = FindOwner(c.transform());
  Attach(e);
}

void PhysicsSystem::Unregister(Collider& c) {
  ColliderEntry* e = Find(c);
  if (!e) return;
  Detach(*e);
  colliderIndex_.erase(&c);
  std::erase_if(colliders_, [&](const auto& p) { return p.get() == e; });
  Deliver();
}

void PhysicsSystem::Register(RigidBody& rb) {
  if (Find(rb)) return;
  BodyDesc d;
  d.kind = rb.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
  d.position = rb.transform().position();
  d.rotation = rb.transform().rotation();
  d.settings = rb.Settings();
  rb.handle_ = world_.CreateBody(d);
  auto entry = std::make_unique<BodyEntry>();
  entry->body = &rb;
  entry->stamp = rb.transform().changeStamp();
  entry->kind = d.kind;
  entry->settings = d.settings;
  entry->depth = Depth(rb.transform());
  bodyIndex_[&rb] = entry.get();
  auto at = std::upper_bound(bodies_.begin(), bodies_.end(), entry->depth,
                             [](int depth, const auto& b) { return depth < b->depth; });
  bodies_.insert(at, std::move(entry));
  Rehome();
  Deliver();
  if (rb.hasPendingCom_) world_.SetCenterOfMass(rb.handle_, Vector3::Scale(rb.pendingCom_, rb.transform().lossyScale()));
  world_.SetVelocity(rb.handle_, rb.pendingVelocity_);
  world_.SetAngularVelocity(rb.handle_, rb.pendingAngularVelocity_);
}

void PhysicsSystem::Unregister(RigidBody& rb) {
  BodyEntry* e = Find(rb);
  if (!e) return;
  rb.pendingVelocity_ = world_.GetVelocity(rb.handle_);
  rb.pendingAngularVelocity_ = world_.GetAngularVelocity(rb.handle_);
  for (auto& c : colliders_)
    if (c->owner == &rb) Detach(*c);
  for (WheelEntry& w : wheels_)
    if (w.owner == &rb) DetachWheel(w);
  world_.DestroyBody(rb.handle_);
  rb.handle_ = {};
  bodyIndex_.erase(&rb);
  std::erase_if(bodies_, [&](const auto& p) { return p.get() == e; });
  if (!unloading_) Rehome();  // while a scene unloads its colliders go next; the next step re-homes survivors
  Deliver();
}

void PhysicsSystem::Register(WheelCollider& w) {
  for (const WheelEntry& e : wheels_)
    if (e.wheel == &w) return;
  wheels_.push_back({&w, nullptr});
  AttachWheel(wheels_.back());
}

void PhysicsSystem::Unregister(WheelCollider& w) {
  for (WheelEntry& e : wheels_)
    if (e.wheel == &w) DetachWheel(e);
  std::erase_if(wheels_, [&](const WheelEntry& e) { return e.wheel == &w; });
}

void PhysicsSystem::Register(ConfigurableJoint& j) {
  if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
}

void PhysicsSystem::Unregister(ConfigurableJoint& j) {
  world_.DestroyJoint(j.handle_);
  j.handle_ = {};
  std::erase(joints_, &j);
}

void PhysicsSystem::ApplySubsteps(WheelCollider& w) {
  RigidBody* owner = OwnerOf(w);
  if (owner && w.hasSubsteps_) world_.SetVehicleSubsteps(owner->handle(), w.substeps_);
}

// ---- Colliders and wheels in the world ------------------------------------------------------------

// A collider's pose in its body's space: the body's object is the origin, sizes are in metres.
ColliderDesc PhysicsSystem::DescFor(const Collider& c, const RigidBody* owner) const {
  const Transform& t = c.transform();
  const Vector3 scale = t.lossyScale();
  ColliderDesc d;
  d.shape = c.Shape(scale);
  d.isTrigger = c.isTrigger;
  d.layer = c.object().layer;
  const PhysicMaterial& m = const_cast<Collider&>(c).material();
  d.friction = m.dynamicFriction;
  d.bounciness = m.bounciness;
  // The world keeps books on a solid pair only where a hook listens on one side.
  d.contactEvents = Listens(c.object()) || (owner && &owner->object() != &c.object() && Listens(owner->object()));
  const Vector3 center = Vector3::Scale(c.ShapeCenter(), scale);
  if (!owner) {
    d.position = center;
    return d;
  }
  const Quaternion inverse = Quaternion::Inverse(owner->transform().rotation());
  d.position = inverse * (t.position() + t.rotation() * center - owner->transform().position());
  d.rotation = inverse * t.rotation();
  return d;
}

void PhysicsSystem::Attach(ColliderEntry& e) {
  const Collider& c = *e.collider;
  e.desc = DescFor(c, e.owner);
  if (e.owner) {
    e.body = e.owner->handle();
  } else {
    e.body = world_.CreateBody({BodyKind::Static, c.transform().position(), c.transform().rotation(), {}});
    e.stamp = c.transform().changeStamp();
  }
  e.id = world_.AddCollider(e.body, e.desc);
  colliderById_[e.id.key()] = e.collider;
}

// The world queues the leave of every trigger the collider was in; the caller delivers them once its loop
// is done, and until then the collider stays findable by its old id.
void PhysicsSystem::Detach(ColliderEntry& e) {
  if (!e.id) return;
  world_.RemoveCollider(e.id);
  retired_.push_back({e.id.key(), e.collider, e.owner});
  colliderById_.erase(e.id.key());
  if (!e.owner) world_.DestroyBody(e.body);
  e.id = {};
  e.body = {};
}

WheelDesc PhysicsSystem::DescFor(const WheelCollider& w, const RigidBody& owner) const {
  const Transform& t = w.transform();
  const Transform& body = owner.transform();
  const float scale = t.lossyScale().y;
  const Quaternion inverse = Quaternion::Inverse(body.rotation());
  WheelDesc d;
  d.localPosition = inverse * (t.TransformPoint(w.center) - body.position());
  d.localRotation = inverse * t.rotation();
  d.radius = w.radius * scale;
  d.suspensionDistance = w.suspensionDistance * scale;
  d.spring = w.suspensionSpring.spring;
  d.damper = w.suspensionSpring.damper;
  d.targetPosition = w.suspensionSpring.targetPosition;
  d.forceAppPointDistance = w.forceAppPointDistance * scale;
  d.mass = w.mass;
  d.wheelDampingRate = w.wheelDampingRate;
  d.forwardFriction = w.forwardFriction;
  d.sidewaysFriction = w.sidewaysFriction;
  d.motorTorque = w.motorTorque;
  d.brakeTorque = w.brakeTorque;
  d.steerAngle = w.steerAngle;
  d.contactQuery = w.contactQuery;
  d.width = w.width * scale;
  d.rollingResistance = w.rollingResistance;
  d.sinkage = w.sinkage;
  d.bulldozing = w.bulldozing;
  return d;
}

void PhysicsSystem::AttachWheel(WheelEntry& e) {
  e.owner = FindOwner(e.wheel->transform());
  if (!e.owner) return;
  e.wheel->handle_ = world_.AddWheel(e.owner->handle(), DescFor(*e.wheel, *e.owner));
  ApplySubsteps(*e.wheel);
}

void PhysicsSystem::DetachWheel(WheelEntry& e) {
  world_.RemoveWheel(e.wheel->handle_);
  e.wheel->handle_ = {};
  e.owner = nullptr;
}

// After a body comes or goes, every collider and wheel moves to the body it now belongs to.
void PhysicsSystem::Rehome() {
  for (auto& e : colliders_) {
    RigidBody* owner = FindOwner(e->collider->transform());
    if (owner == e->owner && e->id) continue;
    Detach(*e);
    e->owner = owner;
    Attach(*e);
  }
  for (WheelEntry& w : wheels_)
    if (FindOwner(w.wheel->transform()) != w.owner || !w.wheel->handle_) {
      DetachWheel(w);
      AttachWheel(w);
    }
}

// ---- The step ----------------------------------------------------------------------------------------

void PhysicsSystem::SyncBodies() {
  for (auto& e : bodies_) {
    RigidBody& rb = *e->body;
    const BodySettings s = rb.Settings();
    if (!(s == e->settings)) world_.SetSettings(rb.handle_, e->settings = s);
    const BodyKind kind = rb.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    if (kind != e->kind) world_.SetKind(rb.handle_, e->kind = kind);
    SyncPose(*e);
  }
}

// A transform moved by hand reaches the body: a teleport, or the next target of a kinematic body.
void PhysicsSystem::SyncPose(BodyEntry& e) {
  const Transform& t = e.body->transform();
  if (t.changeStamp() == e.stamp) return;
  e.stamp = t.changeStamp();
  if (e.kind != BodyKind::Kinematic) return world_.SetPose(e.body->handle_, t.position(), t.rotation());
  // A kinematic part under a moving body (a crane on a truck) keeps its pose on that body.
  if (const RigidBody* carrier = MovingAncestor(t)) {
    const Transform& c = carrier->transform();
    const Quaternion inverse = Quaternion::Inverse(c.rotation());
    world_.MoveKinematicOn(e.body->handle_, carrier->handle_, inverse * (t.position() - c.position()), inverse * t.rotation());
  } else {
    world_.MoveKinematic(e.body->handle_, t.position(), t.rotation());
  }
}

const RigidBody* PhysicsSystem::MovingAncestor(const Transform& t) const {
  for (const Transform* p = t.parent(); p; p = p->parent())
    for (RigidBody* b : p->object().GetComponents<RigidBody>())
      if (BodyEntry* e = Find(*b); e && e->kind == BodyKind::Dynamic) return b;
  return nullptr;
}

void PhysicsSystem::SyncPose(const RigidBody& body) {
  if (BodyEntry* e = Find(body)) SyncPose(*e);
}

void PhysicsSystem::SyncColliders() {
  for (auto& e : colliders_) {
    if (!e->id) {
      e->owner = FindOwner(e->collider->transform());
      Attach(*e);
    }
    const Transform& t = e->collider->transform();
    if (!e->owner && t.changeStamp() != e->stamp) {
      e->stamp = t.changeStamp();
      world_.SetPose(e->body, t.position(), t.rotation());
    }
    ColliderDesc d = DescFor(*e->collider, e->owner);
    if (SameCollider(d, e->desc)) {
      Vector3 lo, hi;
      if (auto* mesh = ComponentAs<MeshCollider>(e->collider); mesh && mesh->TakeMovedBounds(lo, hi))
        world_.RefitMesh(e->id, lo, hi);
      continue;
    }
    e->desc = d;
    world_.UpdateCollider(e->id, d);
  }
}

void PhysicsSystem::SyncWheels() {
  for (WheelEntry& e : wheels_)
    if (e.owner) world_.SetWheel(e.wheel->handle_, DescFor(*e.wheel, *e.owner));
}

// A joint is rebuilt when anything about it changed; a connected body that went away leaves it holding
// on to the world.
void PhysicsSystem::SyncJoint(ConfigurableJoint& j) {
  JointDesc d;
  if (!j.Describe(d)) {
    world_.DestroyJoint(j.handle_);
    j.handle_ = {};
    return;
  }
  if (d.autoConfigureConnectedAnchor) d.connectedAnchor = {};
  if (world_.Exists(j.handle_) && d == j.built_) return;
  world_.DestroyJoint(j.handle_);
  j.handle_ = world_.CreateJoint(d);
  j.built_ = d;
  if (d.autoConfigureConnectedAnchor && world_.Exists(j.handle_)) {
    Vector3 a = world_.GetJoint(j.handle_).connectedAnchor;
    RigidBody* other = j.connectedBody.get();
    if (other && d.connectedBody) a = Vector3::Scale(a, InverseScale(other->transform().lossyScale()));
    j.connectedAnchor = a;
  }
}

void PhysicsSystem::Sync() {
  SyncBodies();
  SyncColliders();
  SyncWheels();
  for (ConfigurableJoint* j : std::vector<ConfigurableJoint*>(joints_)) SyncJoint(*j);
}

// Parents first, so a child body's pose lands on its parent's new pose. Dynamic bodies take the written
// pose as their own; a kinematic child carried by its parent is moved there at the next step.
void PhysicsSystem::WriteBack() {
  for (auto& e : bodies_) {
    if (e->kind != BodyKind::Dynamic || world_.IsSleeping(e->body->handle_)) continue;
    e->body->transform().SetWorldPoseFromPhysics(world_.GetPosition(e->body->handle_),
                                                 world_.GetRotation(e->body->handle_));
  }
  for (auto& e : bodies_)
    if (e->kind == BodyKind::Dynamic) e->stamp = e->body->transform().changeStamp();
}

void PhysicsSystem::PhysicsStep(float dt) {
  unloading_ = false;
  Sync();
  world_.Step(dt);
  WriteBack();
  Deliver();
}

// Interpolating bodies show a pose between the last two steps for the rest of the frame. The write does not
// stamp the body's own transform, so the next step neither teleports the body there nor loses its true pose
// (the world keeps it and the next write-back replaces this one).
// A drawn pose moves the children's transforms too; for a dynamic body riding on another (cargo on a
// truck's bed) that must not read as the logic moving it, or the next step would put the body where its
// parent is drawn. So the bodies the logic has not moved are noted first, and only their stamps are
// refreshed afterwards; a pose the logic wrote still reaches the next step.
void PhysicsSystem::AfterPhysicsSteps() {
  const float alpha = Time::physicsAlpha();
  std::vector<char> unmoved(bodies_.size());
  for (size_t i = 0; i < bodies_.size(); ++i)
    unmoved[i] = bodies_[i]->body->transform().changeStamp() == bodies_[i]->stamp;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    BodyEntry& e = *bodies_[i];
    RigidBody& rb = *e.body;
    if (e.kind != BodyKind::Dynamic || rb.interpolation == RigidbodyInterpolation::None ||
        world_.IsSleeping(rb.handle_) || !unmoved[i])
      continue;
    Vector3 p;
    Quaternion q;
    rb.GetRenderPose(alpha, p, q);
    rb.transform().SetWorldPoseFromPhysics(p, q);
  }
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (unmoved[i] && bodies_[i]->kind == BodyKind::Dynamic) bodies_[i]->stamp = bodies_[i]->body->transform().changeStamp();
}

void PhysicsSystem::SceneUnloading() { unloading_ = true; }

// ---- Notifications -----------------------------------------------------------------------------------

template <class Hook>
void PhysicsSystem::ForEachReceiver(const Collider& self, const Hook& hook) const {
  auto call = [&](const SceneObject& o) {
    for (size_t i = 0; i < o.components().size(); ++i) {  // by index: a hook may add components
      Component& c = *o.components()[i];
      if (!c.isDestroyRequested() && c.object().activeInHierarchy()) hook(c);
    }
  };
  call(self.object());
  RigidBody* owner = OwnerOf(self);
  if (owner && &owner->object() != &self.object()) call(owner->object());
}

void PhysicsSystem::SendTrigger(ContactPhase phase, Collider& self, Collider& other) {
  ForEachReceiver(self, [&](Component& c) {
    if (phase == ContactPhase::Enter) c.OnTriggerEnter(other);
    else if (phase == ContactPhase::Stay) c.OnTriggerStay(other);
    else c.OnTriggerLeave(other);
  });
}

void PhysicsSystem::SendCollision(const CollisionEvent& e, bool forA) {
  Collider* self = ColliderOf(forA ? e.a : e.b);
  Collider* other = ColliderOf(forA ? e.b : e.a);
  if (!self || !other) return;
  Collision col;
  col.collider = other;
  col.rigidbody = OwnerOf(*other);
  col.object = &other->object();
  col.transform = &other->transform();
  col.relativeVelocity = forA ? e.relativeVelocity : -e.relativeVelocity;
  col.contacts.reserve(e.contacts.size());
  for (const ContactInfo& p : e.contacts)
    col.contacts.push_back({p.point, forA ? p.normal : -p.normal, self, other, p.separation});
  ForEachReceiver(*self, [&](Component& c) {
    if (!c.type().collisionHooks) return;
    if (e.phase == ContactPhase::Enter) c.OnCollisionEnter(col);
    else if (e.phase == ContactPhase::Stay) c.OnCollisionStay(col);
    else c.OnCollisionExit(col);
  });
}

// Colliders removed just now stay findable (retired_) until the outermost delivery is done, since a hook
// may remove more colliders, whose leaves a nested delivery sends.
void PhysicsSystem::Deliver() {
  std::vector<TriggerEvent> triggers = world_.TakeTriggerEvents();
  std::vector<CollisionEvent> collisions = world_.TakeCollisionEvents();
  if (!unloading_) {
    ++deliverDepth_;
    for (const TriggerEvent& e : triggers) {
      Collider* a = ColliderOf(e.a);
      Collider* b = ColliderOf(e.b);
      if (!a || !b) continue;
      SendTrigger(e.phase, *a, *b);
      SendTrigger(e.phase, *b, *a);
    }
    for (const CollisionEvent& e : collisions) {
      SendCollision(e, true);
      SendCollision(e, false);
    }
    --deliverDepth_;
  }
  if (deliverDepth_ == 0) retired_.clear();
}

}  // namespace taiga
