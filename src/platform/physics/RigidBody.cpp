/*
 * Gives a game object's body a front end to the physics world: the public fields are plain data
 * copied out as settings, while motion, forces and sleep state go straight to the world through a
 * handle. Enabling registers the component with the physics system and disabling unregisters it.
 * While there is no system or no handle, velocities and the centre of mass are held in pending
 * members, poses come from the transform, and forces and moves do nothing.
 */
#include "platform/physics/RigidBody.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace taiga {

TAIGA_REGISTER(RigidBody)

void RigidBody::Reflect(TypeBuilder<RigidBody>& t) {
  TAIGA_FIELDS(t, RigidBody, mass, drag, angularDrag, maxAngularVelocity, sleepThreshold, useGravity,
               isKinematic, freezeRotation, interpolation, collisionDetectionMode, detectCollisions, maxPushForce);
}

BodySettings RigidBody::Settings() const {
  BodySettings s;
  // Bullet takes a mass of 0 to mean an immovable body, so zero and negative masses become a tiny
  // positive one.
  s.mass = mass > 0 ? mass : 1e-7f;
  s.drag = drag;
  s.angularDrag = angularDrag;
  s.maxAngularVelocity = maxAngularVelocity;
  s.sleepThreshold = sleepThreshold;
  s.useGravity = useGravity;
  s.freezeRotation = freezeRotation;
  // The three continuous modes all end up as the same flag; only Discrete turns it off.
  s.continuousCollision = collisionDetectionMode != CollisionDetectionMode::Discrete;
  s.detectCollisions = detectCollisions;
  s.maxPushForce = maxPushForce;
  s.layer = object().layer;
  return s;
}

PhysicsWorld* RigidBody::World() const {
  PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>();
  return system && handle_ ? &system->world() : nullptr;
}

// For calls that relate a world point to the body: without the sync, a transform moved since the
// last step would give a lever arm from the old pose. Calls that need no such point use World().
PhysicsWorld* RigidBody::PosedWorld() const {
  PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>();
  if (!system || !handle_) return nullptr;
  system->SyncPose(*this);
  return &system->world();
}

void RigidBody::OnEnabled() { object().engine().System<PhysicsSystem>().Register(*this); }

void RigidBody::OnDisabled() {
  if (PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>()) system->Unregister(*this);
}

void RigidBody::OnDestroyed() { OnDisabled(); }

Vector3 RigidBody::velocity() const {
  PhysicsWorld* w = World();
  return w ? w->GetVelocity(handle_) : pendingVelocity_;
}

void RigidBody::SetVelocity(Vector3 v) {
  if (PhysicsWorld* w = World()) w->SetVelocity(handle_, v);
  else pendingVelocity_ = v;
}

Vector3 RigidBody::angularVelocity() const {
  PhysicsWorld* w = World();
  return w ? w->GetAngularVelocity(handle_) : pendingAngularVelocity_;
}

void RigidBody::SetAngularVelocity(Vector3 v) {
  if (PhysicsWorld* w = World()) w->SetAngularVelocity(handle_, v);
  else pendingAngularVelocity_ = v;
}

Vector3 RigidBody::centerOfMass() const {
  PhysicsWorld* w = World();
  if (!w) return hasPendingCom_ ? pendingCom_ : Vector3{};
  // SetCenterOfMass hands the world an offset already multiplied by the object's scale, so reading
  // divides it out: local 0.5 at scale 2 is stored as 1 and comes back as 0.5. An axis with zero
  // scale gives 0 instead of dividing by zero.
  return Vector3::Scale(w->GetCenterOfMass(handle_), [&] {
    Vector3 s = transform().lossyScale();
    return Vector3{s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0};
  }());
}

void RigidBody::SetCenterOfMass(Vector3 local) {
  // Unlike the velocities, the value is remembered even when the body exists; the flag tells a
  // chosen centre from the automatic one.
  hasPendingCom_ = true;
  pendingCom_ = local;
  if (PhysicsWorld* w = World()) w->SetCenterOfMass(handle_, Vector3::Scale(local, transform().lossyScale()));
}

void RigidBody::ResetCenterOfMass() {
  hasPendingCom_ = false;
  if (PhysicsWorld* w = World()) w->ResetCenterOfMass(handle_);
}

Vector3 RigidBody::worldCenterOfMass() const {
  PhysicsWorld* w = PosedWorld();
  if (!w) return transform().position();
  // The world's offset already includes the scale, so it is only rotated and moved here.
  return w->GetPosition(handle_) + w->GetRotation(handle_) * w->GetCenterOfMass(handle_);
}

Vector3 RigidBody::position() const {
  PhysicsWorld* w = World();
  return w ? w->GetPosition(handle_) : transform().position();
}

Quaternion RigidBody::rotation() const {
  PhysicsWorld* w = World();
  return w ? w->GetRotation(handle_) : transform().rotation();
}

Vector3 RigidBody::GetPointVelocity(Vector3 p) const {
  PhysicsWorld* w = PosedWorld();
  return w ? w->GetPointVelocity(handle_, p) : Vector3{};
}

Vector3 RigidBody::GetRelativePointVelocity(Vector3 local) const {
  return GetPointVelocity(transform().TransformPoint(local));
}

void RigidBody::AddForce(Vector3 f, ForceMode mode) {
  // Without a body the force is dropped, not kept for later as a velocity would be.
  if (PhysicsWorld* w = World()) w->AddForce(handle_, f, mode);
}

void RigidBody::AddRelativeForce(Vector3 f, ForceMode mode) { AddForce(transform().TransformDirection(f), mode); }

void RigidBody::AddForceAtPosition(Vector3 f, Vector3 p, ForceMode mode) {
  if (PhysicsWorld* w = PosedWorld()) w->AddForceAtPosition(handle_, f, p, mode);
}

void RigidBody::AddTorque(Vector3 t, ForceMode mode) {
  if (PhysicsWorld* w = World()) w->AddTorque(handle_, t, mode);
}

void RigidBody::AddRelativeTorque(Vector3 t, ForceMode mode) { AddTorque(transform().TransformDirection(t), mode); }

void RigidBody::MovePosition(Vector3 p) {
  // The world takes a whole pose as target, so the half not given is filled from the body's
  // current one.
  if (PhysicsWorld* w = World()) w->MoveKinematic(handle_, p, w->GetRotation(handle_));
}

void RigidBody::MoveRotation(Quaternion q) {
  if (PhysicsWorld* w = World()) w->MoveKinematic(handle_, w->GetPosition(handle_), q);
}

bool RigidBody::pushAtLimit() const {
  PhysicsWorld* w = World();
  return w && w->IsPushAtLimit(handle_);
}

bool RigidBody::IsSleeping() const {
  PhysicsWorld* w = World();
  return w && w->IsSleeping(handle_);
}

void RigidBody::WakeUp() {
  if (PhysicsWorld* w = World()) w->WakeUp(handle_);
}

void RigidBody::Sleep() {
  if (PhysicsWorld* w = World()) w->Sleep(handle_);
}

void RigidBody::GetRenderPose(float alpha, Vector3& p, Quaternion& q) const {
  PhysicsWorld* w = World();
  if (!w || interpolation == RigidbodyInterpolation::None || isKinematic) {
    p = transform().position();
    q = transform().rotation();
    return;
  }
  // Extrapolation runs the last step's motion on; interpolation blends from the step before.
  if (interpolation == RigidbodyInterpolation::Extrapolate) {
    // A fraction of 1 is the last step's pose, so alpha 0.25 asks for 1.25, a quarter step past
    // it. The clamp limits the guess to one step ahead.
    w->GetInterpolatedPose(handle_, 1.0f + Mathf::Clamp01(alpha), p, q);
    return;
  }
  w->GetInterpolatedPose(handle_, alpha, p, q);
}

}  // namespace taiga
