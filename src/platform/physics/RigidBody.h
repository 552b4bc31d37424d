#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

/// How rendering places a moving body between physics steps.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
TAIGA_ENUM(RigidbodyInterpolation, None, Interpolate, Extrapolate)
/// Discrete steps, or swept tests for fast bodies.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
TAIGA_ENUM(CollisionDetectionMode, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative)

/// A rigid body: its object (and the colliders below it) moves with the simulation, or, when kinematic,
/// where the logic puts the transform. Field changes take effect at the next physics step; velocities and
/// forces act at once. Content fields: mass, drag, angularDrag, maxAngularVelocity, sleepThreshold,
/// useGravity, isKinematic, freezeRotation, interpolation, collisionDetectionMode, detectCollisions,
/// maxPushForce.
class RigidBody : public Component {
  TAIGA_COMPONENT(RigidBody)

 public:
  float mass = 1;                  ///< kg
  float drag = 0;                  ///< 1/s
  float angularDrag = 0.05f;       ///< 1/s
  float maxAngularVelocity = 7;    ///< rad/s
  float sleepThreshold = 0.005f;   ///< kinetic energy per kg below which the body sleeps
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
  bool detectCollisions = true;
  /// N, kinematic bodies: the most their contacts push with, like a hydraulic ram at its relief pressure
  /// (0: no limit).
  float maxPushForce = 0;

  /// Linear velocity, m/s (before the body exists: the value it will start with).
  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  /// rad/s, world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);
  /// Centre of mass in the object's space; setting it stops the automatic placement.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  /// Body pose as the last physics step left it.
  Vector3 position() const;
  Quaternion rotation() const;
  /// Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;
  Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

  /// Forces and torques in world axes, or in the object's axes (Relative); at a world point.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
  /// Kinematic bodies: move there over the next step, pushing what they meet.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  /// Kinematic bodies with a push limit: the last step pushed at it (what they press on holds against them).
  bool pushAtLimit() const;
  /// Sleep state; WakeUp and Sleep change it.
  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  /// Pose for drawing: with interpolation on, blended between the last two steps by `alpha` (the
  /// fraction of a physics step the frame time has run past the last step), otherwise the body pose.
  void GetRenderPose(float alpha, Vector3& position, Quaternion& rotation) const;

  /// The world body (null before the body is enabled).
  BodyId handle() const { return handle_; }
  /// The settings the world gets from the fields.
  BodySettings Settings() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  static void Reflect(TypeBuilder<RigidBody>& t);

 private:
  friend class PhysicsSystem;
  PhysicsWorld* World() const;
  /// The world with this body's pose brought up to a moved transform first.
  PhysicsWorld* PosedWorld() const;

  BodyId handle_;
  Vector3 pendingVelocity_, pendingAngularVelocity_;
  bool hasPendingCom_ = false;
  Vector3 pendingCom_;
};

}  // namespace taiga
