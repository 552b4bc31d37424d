#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/PhysicsDescs.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/WheelSolver.h"

namespace taiga {

/// The rigid-body world over Bullet, reached through handles; no Bullet type shows here. Step() runs one
/// physics step: wheels, Bullet, then trigger and collision bookkeeping whose events TakeTriggerEvents()
/// and TakeCollisionEvents() hand out until the next step (disabling or removing a collider queues its
/// exit events at once).
class PhysicsWorld {
 public:
  /// An empty world.
  explicit PhysicsWorld(WorldSettings settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- World -------------------------------------------------------------------------------------
  /// One physics step of dt seconds.
  void Step(float dt);
  /// World gravity, m/s^2.
  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);
  /// Whether layers a and b ignore each other (symmetric).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  std::vector<TriggerEvent> TakeTriggerEvents();
  std::vector<CollisionEvent> TakeCollisionEvents();

  // ---- Bodies ------------------------------------------------------------------------------------
  /// A body without colliders; add them with AddCollider.
  BodyId CreateBody(const BodyDesc& desc);
  /// Removes the body, its colliders, wheels and joints (their exit events are queued).
  void DestroyBody(BodyId body);
  /// Whether a handle still names something.
  bool Exists(BodyId body) const;
  bool Exists(ColliderId collider) const;
  bool Exists(JointId joint) const;
  bool Exists(WheelId wheel) const;
  /// Static, dynamic or kinematic; changing keeps the pose and colliders.
  BodyKind GetKind(BodyId body) const;
  void SetKind(BodyId body, BodyKind kind);
  /// Mass, drag, gravity, layer and the rest (a stale handle reads defaults).
  const BodySettings& GetSettings(BodyId body) const;
  void SetSettings(BodyId body, const BodySettings& settings);
  /// Origin pose (the scene object's pose).
  Vector3 GetPosition(BodyId body) const;
  Quaternion GetRotation(BodyId body) const;
  /// Origin pose blended between the last two steps (alpha 0 = previous step, 1 = latest, above 1 runs on).
  void GetInterpolatedPose(BodyId body, float alpha, Vector3& position, Quaternion& rotation) const;
  /// Teleports the body (kept velocity); use MoveKinematic for kinematic bodies that push others.
  void SetPose(BodyId body, Vector3 position, Quaternion rotation);
  /// Kinematic bodies: reach this pose by the end of the next step, moving what they touch.
  void MoveKinematic(BodyId body, Vector3 position, Quaternion rotation);
  /// Kinematic bodies carried by a moving body (a crane on a truck): hold this origin pose in the
  /// carrier's origin frame. The pose follows the carrier through each coming step, so the part moves
  /// with it instead of trailing it by a step. Holds until the next MoveKinematic, MoveKinematicOn or
  /// SetPose.
  void MoveKinematicOn(BodyId body, BodyId carrier, Vector3 localPosition, Quaternion localRotation);
  /// Linear velocity of the centre of mass, m/s. Setting a velocity past the body's sleep threshold wakes
  /// it; a slower one leaves its sleep as it is (for both velocities).
  Vector3 GetVelocity(BodyId body) const;
  void SetVelocity(BodyId body, Vector3 velocity);
  /// Spin, rad/s in world axes.
  Vector3 GetAngularVelocity(BodyId body) const;
  void SetAngularVelocity(BodyId body, Vector3 angularVelocity);
  /// Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(BodyId body, Vector3 point) const;
  /// Centre of mass in body space; SetCenterOfMass fixes it, ResetCenterOfMass returns to automatic.
  Vector3 GetCenterOfMass(BodyId body) const;
  void SetCenterOfMass(BodyId body, Vector3 local);
  void ResetCenterOfMass(BodyId body);
  /// Forces, torques and impulses in world axes; ignored by static and kinematic bodies. A push wakes a
  /// body (and holds it awake) only when it would move it past its sleep threshold within the 2 s a body
  /// takes to fall asleep.
  void AddForce(BodyId body, Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(BodyId body, Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
  void AddTorque(BodyId body, Vector3 torque, ForceMode mode = ForceMode::Force);
  /// Sleep state of a dynamic body (a sleeping body costs nothing until touched or woken).
  bool IsSleeping(BodyId body) const;
  /// A kinematic body with a push limit pushed at that limit in the last step.
  bool IsPushAtLimit(BodyId body) const;
  void WakeUp(BodyId body);
  void Sleep(BodyId body);

  // ---- Colliders ---------------------------------------------------------------------------------
  /// Adds or removes a collider; removal queues the exits of its overlaps and contacts.
  ColliderId AddCollider(BodyId body, const ColliderDesc& desc);
  void RemoveCollider(ColliderId collider);
  /// Replaces shape, pose, flags and material of a collider.
  void UpdateCollider(ColliderId collider, const ColliderDesc& desc);
  /// The vertices of a static mesh collider's MeshShape moved (same triangles): refits its triangle tree
  /// where they moved, between `changedMin` and `changedMax` (collider space, both old and new positions).
  void RefitMesh(ColliderId collider, Vector3 changedMin, Vector3 changedMax);
  /// The collider's description and the body it is on.
  const ColliderDesc& GetCollider(ColliderId collider) const;
  BodyId GetColliderBody(ColliderId collider) const;

  // ---- Queries -----------------------------------------------------------------------------------
  /// The nearest hit, if any.
  std::optional<RayHit> Raycast(const RayQuery& query) const;
  /// Every collider the ray crosses, once each (its nearest hit), nearest first.
  std::vector<RayHit> RaycastAll(const RayQuery& query) const;

  // ---- Joints ------------------------------------------------------------------------------------
  /// Needs a moving body; returns a null id otherwise.
  JointId CreateJoint(const JointDesc& desc);
  /// Removes a joint; UpdateJoint rebuilds it with new settings (other bodies: the joint is removed).
  void DestroyJoint(JointId joint);
  void UpdateJoint(JointId joint, const JointDesc& desc);
  /// The joint as built (connectedAnchor filled in when configured automatically).
  const JointDesc& GetJoint(JointId joint) const;

  // ---- Wheels ------------------------------------------------------------------------------------
  /// Adds or removes a ray-cast wheel on a dynamic body.
  WheelId AddWheel(BodyId body, const WheelDesc& desc);
  void RemoveWheel(WheelId wheel);
  /// Set-up and inputs (motor, brake, steer) for the next steps.
  void SetWheel(WheelId wheel, const WheelDesc& desc);
  /// The wheel's set-up and its state after the last step.
  const WheelDesc& GetWheel(WheelId wheel) const;
  const WheelState& GetWheelState(WheelId wheel) const;
  /// Sub-stepping of all wheels of a body.
  void SetVehicleSubsteps(BodyId body, const VehicleSubsteps& substeps);

  /// The Bullet side (PhysicsWorldImpl.h).
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace taiga
