/*
 * Turns each body record and its colliders into Bullet objects, and reads, moves and pushes them
 * through handles. A static body gets one collision object per live collider. A moving body gets a
 * single btRigidBody whose compound shape holds the solid colliders laid out around the centre of
 * mass, with a separate object for each trigger. Changes to that layout go through Detach and then
 * Attach, which Rebuild wraps so that velocity is kept. Pushes pass through WakeFor, which wakes
 * the body for a one-off push or sums steady ones for StepPushes to judge.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace taiga {

using namespace physics_detail;

// Takes the body out of the Bullet world but keeps b.rb and b.compound, so the pose and velocity
// survive for the next Attach. Must run before Attach, which appends to b.children and would
// otherwise list the colliders twice.
void PhysicsWorld::Impl::Detach(BodyRec& b) {
  for (ColliderRec* c : b.colliders) {
    // The world holds a raw pointer, so the object leaves it before it is freed.
    if (c->object) world.removeCollisionObject(c->object.get());
    c->object.reset();
    c->child = -1;
  }
  b.children.clear();
  if (b.rb && b.rb->isInWorld()) world.removeRigidBody(b.rb.get());
}

// Gives one collider its own collision object: used for all live colliders of a static body and
// for the triggers of a moving one.
void PhysicsWorld::Impl::AddOwnObject(BodyRec& b, ColliderRec& c) {
  auto o = std::make_unique<btCollisionObject>();
  // ChildShapesMayTouch reads the record back from the shape, and the layer masks through
  // ignoredLayers.
  c.shape->shape()->setUserPointer(&c);
  c.ignoredLayers = ignored;
  o->setCollisionShape(c.shape->shape());
  o->setUserPointer(&c.info);
  // Bullet calls CombineMaterials only for objects with this flag.
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags |= b.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  // A trigger still produces contacts, from which overlaps are tracked, but pushes nothing.
  if (c.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->setFriction(c.desc.friction);
  o->setRestitution(c.desc.bounciness);
  o->setWorldTransform(OriginPose(b) * ColliderPose(c) * c.shape->offset());
  // Bullet skips a pair when both sides are inactive. A moving body's trigger therefore stays
  // active, or its overlaps with sleeping and static objects would go stale.
  o->forceActivationState(b.kind == BodyKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  world.addCollisionObject(o.get(), -1, -1);
  c.object = std::move(o);
}

// Volume-weighted mean of the solid colliders' positions, as if all had one density. Volume 3 at x
// = 0 and volume 1 at x = 2 give 2 / 4 = 0.5. Without solid volume it is the body's origin; a
// centre fixed by SetCenterOfMass is left alone.
void PhysicsWorld::Impl::ComputeCenterOfMass(BodyRec& b) {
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
btVector3 PhysicsWorld::Impl::Inertia(const BodyRec& b) const {
  float volume = 0;
  for (ColliderRec* c : b.children) volume += ColliderShape::Volume(c->desc.shape);
  // The floor keeps a zero or negative mass from reaching Bullet, where mass 0 means an immovable
  // body.
  const float mass = std::max(b.settings.mass, 1e-6f);
  // With nothing to measure, the body turns like a solid sphere of 1 m radius (2/5 of the mass).
  if (b.children.empty() || volume <= 0) return btVector3(mass, mass, mass) * 0.4f;
  btVector3 total(0, 0, 0);
  for (ColliderRec* c : b.children) {
    // The mass is shared out by volume.
    const float m = mass * ColliderShape::Volume(c->desc.shape) / volume;
    btVector3 own;
    c->shape->shape()->calculateLocalInertia(m, own);
    const Vector3 d = c->desc.position - b.com;
    // Parallel axis theorem: 2 kg at an offset of 3 m along y adds 18 about x and z and nothing
    // about y.
    total += own + btVector3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y) * m;
  }
  return total;
}

// Builds or refreshes the rigid body of a dynamic or kinematic body. The btRigidBody is created
// once and reused by later rebuilds; the compound is new each time.
void PhysicsWorld::Impl::AttachMoving(BodyRec& b) {
  // Read before the centre of mass is recomputed, so the object's origin stays put when the centre
  // shifts.
  const btTransform origin = OriginPose(b);
  ComputeCenterOfMass(b);
  auto compound = std::make_unique<btCompoundShape>();
  b.childLayers = 0;
  b.childEvents = false;
  for (ColliderRec* c : b.colliders) {
    if (!c->Live() || c->desc.isTrigger) continue;
    c->shape->shape()->setUserPointer(c);
    c->ignoredLayers = ignored;
    // One bit per layer present: layers 3 and 5 give 8 + 32 = 40.
    b.childLayers |= 1u << std::clamp(c->desc.layer, 0, 31);
    b.childEvents |= c->desc.contactEvents;
    // The index in the compound, which contacts report, and also the index in b.children, as both
    // grow together. Skipping a collider in one but not the other would credit contacts to the
    // wrong collider.
    c->child = compound->getNumChildShapes();
    // Bullet takes a rigid body's origin as its centre of mass, so the children are shifted back
    // by it.
    compound->addChildShape(Translation(-b.com) * ColliderPose(*c) * c->shape->offset(), c->shape->shape());
    b.children.push_back(c);
  }
  const btTransform pose = origin * Translation(b.com);
  if (!b.rb) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, compound.get());
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setUserPointer(&b.info);
  }
  // The body is switched to the new shape before the move below frees the old one.
  b.rb->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  b.rb->setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from this pose and the current one; equal poses
  // make the rebuild no movement.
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
  // Forced after addRigidBody, which puts a massless body to sleep; Bullet takes no velocity from
  // a sleeping kinematic body. A dynamic body comes out of every rebuild awake.
  b.rb->forceActivationState(dynamic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  b.rb->setDeactivationTime(0);
  // Needs the mass, the compound and the body in the world: setGravity scales by the mass, the
  // sweep radius is measured on the compound, and adding a body can overwrite its gravity.
  ApplySettings(b);
  // The triggers come last, as they are placed from the pose and centre of mass just set.
  for (ColliderRec* c : b.colliders)
    if (c->Live() && c->desc.isTrigger) AddOwnObject(b, *c);
}

// Builds the Bullet side for the current kind; expects a body that is new or has been through
// Detach.
void PhysicsWorld::Impl::Attach(BodyRec& b) {
  if (b.kind == BodyKind::Static) {
    if (b.rb) {
      // A static body has no rigid body to hold its pose, so the pose moves into the record before
      // b.rb goes.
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
  // Runs once the body has its final rigid body and centre of mass.
  RebuildJoints(b);
}

// Re-creates the Bullet side after a change of shape, mass, layer or centre of mass, and gives a
// dynamic body its velocities back. It also wakes the body, so it should not run for changes that
// ApplySettings can handle.
void PhysicsWorld::Impl::Rebuild(BodyRec& b) {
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

void PhysicsWorld::Impl::ApplySettings(BodyRec& b) {
  if (!b.rb) return;
  const BodySettings& s = b.settings;
  b.rb->setDamping(0, 0);  // drag is applied per step in the game's form, see Step
  // The threshold is an energy per kg, v * v / 2, so 0.005 becomes a speed of 0.1. The same number
  // serves for m/s and rad/s.
  const float sleep = std::sqrt(2.0f * std::max(s.sleepThreshold, 0.0f));
  b.rb->setSleepingThresholds(sleep, sleep);
  b.rb->setAngularFactor(s.freezeRotation ? 0.0f : 1.0f);
  const bool gravity = s.useGravity && b.kind == BodyKind::Dynamic;
  int flags = b.rb->getFlags();
  // Without this flag, Bullet would hand the world's gravity to a body that should have none when
  // it is added or when world gravity changes.
  b.rb->setFlags(gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
  b.rb->setGravity(gravity ? world.getGravity() : btVector3(0, 0, 0));
  float radius = 0;
  if (s.continuousCollision && b.compound) {
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    // Half the thinnest side: a 0.6 x 0.4 x 2 box gives 0.2, so both values below become 0.1. Left
    // at 0, the motion threshold switches Bullet's continuous collision off.
    radius = 0.5f * (hi - lo)[(hi - lo).minAxis()];
  }
  b.rb->setCcdMotionThreshold(radius * 0.5f);
  b.rb->setCcdSweptSphereRadius(radius * 0.5f);
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
  auto rec = std::make_unique<BodyRec>();
  BodyRec* b = rec.get();
  b->kind = desc.kind;
  b->settings = desc.settings;
  // The previous pose starts equal to the current one, so interpolation before the first step does
  // not sweep in from the world origin.
  b->position = b->previousPosition = desc.position;
  b->rotation = b->previousRotation = desc.rotation.normalized();
  b->info.body = b;
  b->id = impl_->bodies.Insert(std::move(rec));
  impl_->Attach(*b);
  return b->id;
}

// The order matters: colliders are forgotten while their records and ids still exist, Detach then
// uses the records to take their objects out of the world, and only after that are they removed.
void PhysicsWorld::DestroyBody(BodyId id) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  for (ColliderRec* c : b->colliders) impl_->Forget(*c);
  // Iterates over a copy, so the loop does not depend on b->joints staying unchanged while joints
  // are removed.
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

// Detaches under the old kind and attaches under the new one; the pose carries over through the
// rigid body or the record.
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
  // A body that was static has a fresh rigid body, so there is no motion to settle.
  if (wasStatic || kind != BodyKind::Dynamic) return;
  // A part carried on a moving body and let go keeps that body's motion (a load let go on a driving
  // truck moves on with its bed); any other kinematic body starts at rest.
  const BodyRec* carrier = b->carrier ? impl_->bodies.Get(b->carrier) : nullptr;
  b->carrier = {};
  if (carrier && carrier->rb && carrier->kind == BodyKind::Dynamic) {
    const btRigidBody& c = *carrier->rb;
    // Adds the carrier's spin at the part's place: 10 m/s along x with 0.5 rad/s about y, for a
    // part 2 m along z from the carrier's centre, gives 11 m/s.
    b->rb->setLinearVelocity(c.getVelocityInLocalPoint(b->rb->getCenterOfMassPosition() - c.getCenterOfMassPosition()));
    b->rb->setAngularVelocity(c.getAngularVelocity());
  } else {
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
  }
}

const BodySettings& PhysicsWorld::GetSettings(BodyId id) const {
  // Lets a stale handle still return a valid reference.
  static const BodySettings none;
  const BodyRec* b = impl_->bodies.Get(id);
  return b ? b->settings : none;
}

void PhysicsWorld::SetSettings(BodyId id, const BodySettings& s) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  // Mass alters the inertia, and re-adding the body makes Bullet filter its pairs afresh. Other
  // changes take the cheap path, which leaves a sleeping body asleep.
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

// A stale handle leaves both outputs untouched. From x = 1 to x = 3, alpha 0.25 gives 1.5 and
// alpha 1.5 gives 4.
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
        // Refreshes the broadphase bounds now, so the new place counts before the next step.
        impl_->world.updateSingleAabb(c->object.get());
      }
    return;
  }
  // The wheels' last ground contacts belong to the old place: they hang until the next step finds ground.
  for (WheelId id : b->wheels)
    if (WheelRec* w = impl_->wheels.Get(id)) {
      // The spin is kept, so a rolling wheel does not stop dead; the suspension is put at its full
      // travel.
      const float spin = w->wheel.state.angularVelocity;
      w->wheel.state = WheelState{};
      w->wheel.state.suspensionPosition = w->wheel.desc.suspensionDistance;
      w->wheel.state.angularVelocity = spin;
    }
  const btTransform pose = ToBt(position, rotation) * Translation(b->com);
  // A pending target or a carrier would pull the body away again in the next step.
  b->hasTarget = false;
  b->carrier = {};
  b->rb->setWorldTransform(pose);
  // Set along with the world transform, so a kinematic body gains no velocity from the jump.
  b->rb->setInterpolationWorldTransform(pose);
  // The new place may lack the support the body slept on.
  b->rb->activate(true);
  impl_->world.updateSingleAabb(b->rb.get());
  impl_->SyncTriggers(*b);
}

void PhysicsWorld::MoveKinematic(BodyId id, Vector3 position, Quaternion rotation) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  if (b->kind != BodyKind::Kinematic) return SetPose(id, position, rotation);
  b->carrier = {};
  // A jump no machine part makes in one step is a teleport (its truck put at a level's start): swept,
  // it would hit whatever it passes, cargo on the bed included, at hundreds of metres a second.
  constexpr float kTeleportDistance = 2.0f;  // m in one step: 120 m/s at 60 steps a second
  // Measured from the current pose, not from a pending target. Only distance counts, so a large
  // turn on the spot is still swept.
  if (b->rb && Vector3::Distance(GetPosition(id), position) > kTeleportDistance) {
    b->hasTarget = false;
    return SetPose(id, position, rotation);
  }
  // BeginStep applies the target once and clears it; a second call before the step replaces the
  // first.
  b->hasTarget = true;
  b->targetPosition = position;
  b->targetRotation = rotation.normalized();
}

// Does nothing unless the body is kinematic and the carrier exists. PlaceCarried does the placing
// at each step.
void PhysicsWorld::MoveKinematicOn(BodyId id, BodyId carrier, Vector3 localPosition, Quaternion localRotation) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b) return;
  if (b->kind != BodyKind::Kinematic || !impl_->bodies.Get(carrier)) return;
  b->hasTarget = false;
  // PlaceCarried reads the difference between placed and carried pose as the part's own move, so
  // equal poses mean none. On later calls the placed pose is kept: going from 1.0 to 1.1 m in a
  // single 0.02 s step gives 5 m/s relative to the carrier.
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
  // A velocity past the sleep threshold wakes the body and starts its sleep countdown again; a slower one
  // leaves the countdown running (a parked truck's steering helper turns its creep every step).
  if (v.magnitude() > b->rb->getLinearSleepingThreshold()) b->rb->activate(true);
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b && b->rb ? FromBt(b->rb->getAngularVelocity()) : Vector3{};
}

// Wakes the body by the same rule as SetVelocity, against the angular threshold.
void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 w) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb || b->kind != BodyKind::Dynamic) return;
  b->rb->setAngularVelocity(ToBt(w));
  if (w.magnitude() > b->rb->getAngularSleepingThreshold()) b->rb->activate(true);
}

Vector3 PhysicsWorld::GetPointVelocity(BodyId id, Vector3 point) const {
  const BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb) return {};
  // Bullet expects the offset from the centre of mass in world axes here, despite the function's
  // name.
  return FromBt(b->rb->getVelocityInLocalPoint(ToBt(point) - b->rb->getCenterOfMassPosition()));
}

Vector3 PhysicsWorld::GetCenterOfMass(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b ? b->com : Vector3{};
}

// Needs a rebuild because the compound's children and the inertia are laid out around the centre
// of mass.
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
  // The rebuild recomputes the centre for a moving body; a static one keeps the old value until it
  // next becomes dynamic or kinematic.
  b->autoCom = true;
  impl_->Rebuild(*b);
}

// dv and dw are the velocity changes a push would cause. A one-off push is judged alone and at
// once; steady ones are summed, so opposing forces cancel before StepPushes compares them. Needs a
// body with b.rb.
void PhysicsWorld::Impl::WakeFor(BodyRec& b, btVector3 dv, btVector3 dw, bool steady) {
  if (steady) {
    b.steadyDv += dv;
    b.steadyDw += dw;
  } else if (dv.length() > b.rb->getLinearSleepingThreshold() || dw.length() > b.rb->getAngularSleepingThreshold()) {
    b.rb->activate(true);
  }
}

// Compares the step's steady pushes with those the body last had while awake, so a constant load
// does not keep waking it but a change does. With a threshold of 0.1 and a resting push of 0.3, a
// sum of 0.35 leaves it asleep, while losing the push (a change of 0.3) wakes it.
void PhysicsWorld::Impl::StepPushes(BodyRec& b) {
  if (b.rb->isActive()) {
    b.restDv = b.steadyDv;
    b.restDw = b.steadyDw;
  } else if ((b.steadyDv - b.restDv).length() > b.rb->getLinearSleepingThreshold() ||
             (b.steadyDw - b.restDw).length() > b.rb->getAngularSleepingThreshold()) {
    b.rb->activate(true);
    b.restDv = b.steadyDv;
    b.restDw = b.steadyDw;
  }
  // The sums cover one step, so a steady force has to be applied again every step.
  b.steadyDv = b.steadyDw = btVector3(0, 0, 0);
}

namespace {
/// A body falls asleep after this long below its thresholds (Bullet's deactivation time), s.
constexpr float kSleepCountdown = 2.0f;
/// The seconds over which a push of this mode counts: a steady force over the sleep countdown (what it
/// would do to a body left to sleep), an impulse at once.
bool Steady(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }
float PushTime(ForceMode mode) { return Steady(mode) ? kSleepCountdown : 1.0f; }
/// The push per kg: forces and impulses are divided by the mass, accelerations and velocity changes not.
bool PerMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }
}  // namespace

void PhysicsWorld::AddForce(BodyId id, Vector3 f, ForceMode mode) {
  BodyRec* b = impl_->bodies.Get(id);
  if (!b || !b->rb || b->kind != BodyKind::Dynamic) return;
  const float time = PushTime(mode);
  // A force of 10 N on 1000 kg counts as 10 / 1000 * 2 = 0.02 m/s, below a threshold of 0.1; an
  // impulse of 200 N s counts as 0.2 m/s and wakes the body.
  impl_->WakeFor(*b, ToBt(f) * (time * (PerMass(mode) ? b->rb->getInvMass() : 1.0f)), btVector3(0, 0, 0), Steady(mode));
  // Finite, because AttachMoving never gives a dynamic body a mass below 1e-6.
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
  const btVector3 rel = ToBt(point) - b->rb->getCenterOfMassPosition();
  const float mass = 1.0f / b->rb->getInvMass();
  // The push as a velocity change; times the mass it is an impulse again, whose moment about the
  // centre of mass gives the spin change. 100 N on 50 kg gives 4 m/s, hence 200 N s.
  const btVector3 push = ToBt(f) * (PushTime(mode) * (PerMass(mode) ? b->rb->getInvMass() : 1.0f));
  impl_->WakeFor(*b, push, b->rb->getInvInertiaTensorWorld() * rel.cross(push * mass), Steady(mode));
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
  btVector3 torque = ToBt(t);
  // These modes give an angular acceleration or velocity change, so the world inertia turns it
  // into the torque or torque impulse that causes it.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
    torque = b->rb->getInvInertiaTensorWorld().inverse() * torque;
  impl_->WakeFor(*b, btVector3(0, 0, 0),
                 b->rb->getInvInertiaTensorWorld() * torque * PushTime(mode), Steady(mode));
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b->rb->applyTorque(torque);
  else b->rb->applyTorqueImpulse(torque);
}

bool PhysicsWorld::IsPushAtLimit(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  return b && b->pushAtLimit;
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const BodyRec* b = impl_->bodies.Get(id);
  // Static and kinematic bodies never read as sleeping.
  return b && b->rb && b->kind == BodyKind::Dynamic && !b->rb->isActive();
}

void PhysicsWorld::WakeUp(BodyId id) {
  if (BodyRec* b = impl_->bodies.Get(id); b && b->rb) b->rb->activate(true);
}

void PhysicsWorld::Sleep(BodyId id) {
  if (BodyRec* b = impl_->bodies.Get(id); b && b->rb && b->kind == BodyKind::Dynamic) {
    // The velocities are cleared first, so the body does not carry on with its old motion when
    // something wakes it.
    b->rb->setLinearVelocity(btVector3(0, 0, 0));
    b->rb->setAngularVelocity(btVector3(0, 0, 0));
    b->rb->setActivationState(ISLAND_SLEEPING);
  }
}

}  // namespace taiga
