#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/Matrix3x3.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/WheelFrictionCurve.h"

namespace taiga {

/// How a wheel looks for the ground under it.
enum class WheelContactQuery { Ray, Tyre };

/// Set-up and inputs of one ray-cast wheel, in the vehicle body's space. Field names follow the wheel
/// collider of the game's content.
struct WheelDesc {
  Vector3 localPosition;                ///< suspension top (wheel centre fully compressed), body space, m
  Quaternion localRotation;             ///< wheel frame in body space (suspension along its -Y)
  float radius = 0.5f;                  ///< m
  float suspensionDistance = 0.3f;      ///< travel, m
  float spring = 35000;                 ///< N/m
  float damper = 4500;                  ///< N s/m
  float targetPosition = 0.5f;          ///< spring rest along the travel: 0 fully extended, 1 compressed
  float forceAppPointDistance = 0;      ///< m above the contact where tyre forces act
  float mass = 20;                      ///< kg, spin inertia 0.5 m r^2
  float wheelDampingRate = 0.25f;       ///< N m s/rad, spin damping torque per rad/s
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motorTorque = 0;                ///< N m, positive drives forward
  float brakeTorque = 0;                ///< N m, >= 0
  float steerAngle = 0;                 ///< degrees about the wheel's up axis, positive to the right
  int layerMask = -1;                   ///< layers the suspension ray sees
  /// How the wheel finds the ground: one ray down the strut (cheap: traffic, distant trucks), or the tyre,
  /// rays over its tread and round its radius so edges, logs and gaps meet the tyre, not its centre line.
  WheelContactQuery contactQuery = WheelContactQuery::Ray;
  float width = 0.3f;                   ///< m, tyre tread width (the tyre query)
  // The ground under the tyre (set per step by the game from its surface):
  float rollingResistance = 0;          ///< rolling-resistance coefficient: holds the spin with c x load x radius
  float sinkage = 0;                    ///< m the wheel sinks into the ground at full load (kSinkLoad)
  float bulldozing = 0;                 ///< drag per (sinkage / radius) x load, growing with speed up to 1 m/s
};

/// What a wheel reports after a step: ground hit, load, slips and spin.
struct WheelState {
  bool simulated = false;     ///< set once the wheel has been through a step
  bool isGrounded = false;
  Vector3 point;              ///< contact on the ground, world
  Vector3 normal;             ///< ground normal
  Vector3 forwardDir;         ///< tyre forward direction in the ground plane
  Vector3 sidewaysDir;        ///< tyre right direction in the ground plane
  float force = 0;            ///< suspension (normal) force, N
  float forwardSlip = 0;      ///< see WheelSlip::Forward
  float sidewaysSlip = 0;     ///< see WheelSlip::Sideways
  ColliderId collider;        ///< ground collider
  float angularVelocity = 0;  ///< spin, rad/s (positive rolling forward)
  float rpm = 0;              ///< spin, rev/min
  float suspensionPosition = 0;  ///< distance of the wheel centre below the suspension top, m
  float sinkage = 0;          ///< m the tyre is sunk into the ground
  Vector3 impulse;            ///< what the ground gave the body through this wheel over the step, N s
  Vector3 center;             ///< wheel centre, world
  Quaternion rotation;        ///< wheel frame with steer (no spin), world
  bool held = false;          ///< the brake holds the wheel at rest on still ground: `holdPoint` is kept
  Vector3 holdPoint;          ///< where the held tyre stands, world; the tyre pulls the truck back to it
};

/// The ground under one wheel as the step's ray cast found it.
struct WheelGround {
  bool hit = false;
  Vector3 point;           ///< world
  Vector3 normal;          ///< world, unit
  Vector3 groundVelocity;  ///< velocity of the ground at the point, m/s
  ColliderId collider;
};

/// One wheel as the solver keeps it.
struct Wheel {
  WheelDesc desc;
  WheelState state;
};

/// Motion of the vehicle body at the start of a step, about its centre of mass.
struct VehicleBody {
  float mass = 1;                   ///< kg
  Matrix3x3 inverseInertiaWorld;    ///< 1/(kg m^2)
  Vector3 centerOfMass;             ///< world
  Vector3 originPosition;           ///< body origin (the object's position), world
  Quaternion rotation;              ///< world
  Vector3 velocity;                 ///< m/s at the centre of mass
  Vector3 angularVelocity;          ///< rad/s
  Vector3 gravity;                  ///< m/s^2 acting on the body (zero when gravity is off)
  /// Force (N) and torque (N m, about the centre of mass) of what rests on the body (a load on its bed),
  /// as its contacts pushed it in the last step: the wheels carry it through the sub-steps as they carry
  /// the body's own weight.
  Vector3 loadForce, loadTorque;
};

/// Impulse the wheels give the body over the step, gravity excluded (the world applies gravity itself).
struct VehicleImpulse {
  Vector3 linear;   ///< N s
  Vector3 angular;  ///< N m s, about the centre of mass
};

/// The ray-cast wheel model of one vehicle body: suspension, tyre forces and wheel spin, sub-stepped.
/// Within a step it integrates a copy of the body's motion (so sub-steps see the effect of earlier
/// sub-steps and of the other wheels) on the ground contacts of the step's ray casts, and returns the
/// summed impulse for the world to apply once.
class WheelSolver {
 public:
  /// Speed (m/s) below which tyres stick like static friction (parked vehicles hold on slopes).
  static constexpr float kStickSpeed = 0.5f;
  /// Contact speed (m/s) below which a braked, locked tyre takes hold of the spot it stands on.
  static constexpr float kHoldSpeed = 0.1f;
  /// Drift (m) from that spot beyond which the tyre has slipped: it takes hold afresh where it is.
  static constexpr float kHoldSlip = 0.05f;
  /// Wheel load (N) at which a tyre sinks its surface's full depth; lighter wheels sink less.
  static constexpr float kSinkLoad = 15000;

  /// Advances the wheels by `dt` in `subSteps` equal parts; `ground[i]` belongs to `wheels[i]`.
  static VehicleImpulse Step(const VehicleBody& body, const std::vector<Wheel*>& wheels,
                             const std::vector<WheelGround>& ground, float dt, int subSteps);
  /// World pose of the suspension top and the wheel frame (with steer) of a wheel.
  static void WheelFrame(const VehicleBody& body, const WheelDesc& desc, Vector3& top, Quaternion& frame);
};

}  // namespace taiga
