#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

TAIGA_ENUM(WheelContactQuery, Ray, Tyre)

class Collider;
class RigidBody;

/// Suspension spring of a wheel: spring (N/m), damper (N s/m), targetPosition (0 fully extended .. 1
/// fully compressed).
struct JointSpring {
  TAIGA_RECORD(JointSpring)
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;
  static void Reflect(TypeBuilder<JointSpring>& t);
};

/// A wheel's ground contact after the last physics step.
struct WheelHit {
  Vector3 point;        ///< on the ground, world
  Vector3 normal;
  Vector3 forwardDir;   ///< tyre forward along the ground
  Vector3 sidewaysDir;  ///< tyre right along the ground
  float force = 0;      ///< suspension force, N
  float forwardSlip = 0;   ///< + wheelspin, -1 locked and sliding
  float sidewaysSlip = 0;  ///< radians, sign of the sideways motion
  Collider* collider = nullptr;
};

/// A ray-cast wheel on a child object of a vehicle's rigid body. The suspension top is `center` in this
/// object's space; the wheel hangs along the object's -Y. Inputs (motorTorque, brakeTorque, steerAngle)
/// and every field are read at each physics step. Content fields: mass, radius, wheelDampingRate,
/// suspensionDistance, forceAppPointDistance, center, suspensionSpring, forwardFriction, sidewaysFriction,
/// motorTorque, brakeTorque, steerAngle.
class WheelCollider : public Component {
  TAIGA_COMPONENT(WheelCollider)

 public:
  float mass = 20;                    ///< kg
  float radius = 0.5f;                ///< m (times the object's scale y)
  float wheelDampingRate = 0.25f;     ///< N m s/rad
  float suspensionDistance = 0.3f;    ///< m (times the object's scale y)
  float forceAppPointDistance = 0;    ///< m above the contact
  Vector3 center;                     ///< m, object space
  JointSpring suspensionSpring{35000, 4500, 0.5f};
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motorTorque = 0;              ///< N m
  float brakeTorque = 0;              ///< N m
  float steerAngle = 0;               ///< degrees, positive to the right
  float rollingResistance = 0;        ///< the ground's rolling-resistance coefficient (set per step)
  float sinkage = 0;                  ///< m the tyre sinks into the ground at full load (set per step)
  float bulldozing = 0;               ///< the ground's drag on a sunk tyre (set per step)
  /// Tyre: the ground is met over the tread and round the radius (edges, logs, gaps); Ray: one ray down
  /// the strut, the cheap choice for traffic and distant trucks.
  WheelContactQuery contactQuery = WheelContactQuery::Tyre;
  float width = 0.3f;                 ///< m, tread width (times the object's scale y)

  /// Spin in revolutions per minute, negative rolling backwards.
  float rpm() const;
  bool isGrounded() const;
  /// The contact of the last step; false (hit untouched) when the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;
  /// Sub-stepping of the whole vehicle this wheel is on (m/s threshold, counts below and above it).
  void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
  /// Wheel centre and rotation (steer, no spin) in world space.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  /// How far (m, world scale) the wheel centre stood below its fully compressed place in the last step,
  /// sinkage included: the full travel when hanging or not yet simulated.
  float suspensionPosition() const;
  RigidBody* attachedRigidbody() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  static void Reflect(TypeBuilder<WheelCollider>& t);

 private:
  friend class PhysicsSystem;
  const WheelState* State() const;

  WheelId handle_;
  bool hasSubsteps_ = false;
  VehicleSubsteps substeps_;
};

}  // namespace taiga
