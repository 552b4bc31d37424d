#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/WheelSolver.h"

namespace taiga {

/// How a body moves: never (static geometry), by the simulation, or only where the logic puts it.
enum class BodyKind { Static, Dynamic, Kinematic };
/// How a force argument is read: force (N) or acceleration (m/s^2) over the step, impulse (N s) or
/// velocity change (m/s) at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class ShapeType { Box, Sphere, Capsule, Mesh, Heightfield };
/// Motion of one joint axis.
enum class JointMotion { Locked, Limited, Free };

/// Triangles for a mesh collider: vertex positions in the collider's space and index triples whose front
/// faces wind clockwise seen from outside.
struct MeshShape {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  /// m of room the triangle tree leaves around the vertices, so moving them by up to this much (deformed
  /// ground) refits the tree in place instead of rebuilding it (PhysicsWorld::RefitMesh).
  float refitMargin = 0;
};

/// A terrain height grid: resolution x resolution samples over `size.x` by `size.z` metres, heights in
/// 0..1 scaled by `size.y`. Sample (x, z) is heights[z * resolution + x]; the grid's corner is at the
/// collider's origin and it extends along +X and +Z.
struct HeightfieldShape {
  int resolution = 0;
  Vector3 size;
  std::vector<float> heights;
};

/// The geometry of a collider.
struct ColliderGeometry {
  ShapeType type = ShapeType::Box;
  Vector3 size{1, 1, 1};  ///< box edge lengths, m
  float radius = 0.5f;    ///< sphere and capsule, m
  float height = 2;       ///< capsule length including both caps, m
  int direction = 1;      ///< capsule axis: 0 = X, 1 = Y, 2 = Z
  bool convex = false;    ///< mesh used as its convex hull (always so on moving bodies)
  std::shared_ptr<const MeshShape> mesh;
  std::shared_ptr<const HeightfieldShape> heightfield;
};

/// One collider on a body, in the body's (object's) space.
struct ColliderDesc {
  ColliderGeometry shape;
  Vector3 position;        ///< m, body space
  Quaternion rotation;     ///< body space
  bool isTrigger = false;  ///< reports overlaps, never pushes
  bool enabled = true;
  int layer = 0;           ///< 0..31
  float friction = 0.6f;   ///< dynamic friction coefficient; contacts use the average of both sides
  float bounciness = 0;    ///< 0..1; contacts use the average of both sides
  uint64_t userData = 0;   ///< owner's tag, handed back in events and hits
};

/// Tunables of a rigid body.
struct BodySettings {
  float mass = 1;                  ///< kg
  float drag = 0;                  ///< 1/s, linear velocity falls as 1 / (1 + drag dt) per step
  float angularDrag = 0.05f;       ///< 1/s, as drag for the spin
  float maxAngularVelocity = 7;    ///< rad/s
  float sleepThreshold = 0.005f;   ///< kinetic energy per kg (m^2/s^2) below which the body may sleep
  bool useGravity = true;
  bool freezeRotation = false;
  bool continuousCollision = false;
  bool detectCollisions = true;
  int layer = 0;                   ///< layer of the body for collision filtering (0..31)
  uint64_t userData = 0;

  bool operator==(const BodySettings&) const = default;
};

/// A new body: its kind, origin pose (the scene object's pose) and settings.
struct BodyDesc {
  BodyKind kind = BodyKind::Static;
  Vector3 position;
  Quaternion rotation;
  BodySettings settings;
};

/// A spring drive of one joint axis.
struct SpringDrive {
  float positionSpring = 0;  ///< N/m or N m/rad
  float positionDamper = 0;  ///< N s/m or N m s/rad
  bool operator==(const SpringDrive&) const = default;
};

/// A configurable joint: a frame on `body` (anchor, axis, secondary axis) held to a frame on
/// `connectedBody` (or the world when null) with per-axis motions, limits and drives.
struct JointDesc {
  BodyId body;
  BodyId connectedBody;                 ///< null: the world
  Vector3 anchor;                       ///< m, body space
  Vector3 connectedAnchor;              ///< m, connected body space (world when null)
  bool autoConfigureConnectedAnchor = true;  ///< derive connectedAnchor from anchor at creation
  Vector3 axis{1, 0, 0};                ///< joint X in body space
  Vector3 secondaryAxis{0, 1, 0};       ///< joint Y in body space
  JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free, zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
              angularZMotion = JointMotion::Free;
  float linearLimit = 0;                ///< m, symmetric, for limited linear axes
  float lowAngularXLimit = 0;           ///< degrees
  float highAngularXLimit = 0;          ///< degrees
  float angularYLimit = 0;              ///< degrees, symmetric
  float angularZLimit = 0;              ///< degrees, symmetric
  SpringDrive xDrive, yDrive, zDrive, angularXDrive, angularYZDrive;
  Vector3 targetPosition;               ///< m, drive target in joint axes
  bool enablePreprocessing = true;      ///< kept for content; Bullet's solver has no such pass
  bool operator==(const JointDesc&) const = default;
};

/// One ray hit.
struct RayHit {
  Vector3 point;
  Vector3 normal;      ///< faces the ray's origin
  float distance = 0;  ///< m from the origin
  ColliderId collider;
  BodyId body;
};

/// A ray query. Hits on colliders whose layer is not in the mask, on triggers (unless asked), on
/// `ignoreBody`, and on a box, sphere or capsule that contains the origin are skipped.
struct RayQuery {
  Vector3 origin;
  Vector3 direction;          ///< need not be unit
  float maxDistance = 1e30f;  ///< m
  uint32_t layerMask = ~(1u << 2);
  bool queryTriggers = true;
  BodyId ignoreBody;
};

/// Phase of a trigger overlap or a collision.
enum class ContactPhase { Enter, Stay, Exit };

/// Two colliders overlapping where at least one is a trigger.
struct TriggerEvent {
  ContactPhase phase = ContactPhase::Enter;
  ColliderId a, b;
};

/// One point of a collision, as `a` sees it.
struct ContactInfo {
  Vector3 point;
  Vector3 normal;  ///< points from b towards a
  float separation = 0;
};

/// Two solid colliders touching. Velocities are the bodies' linear velocities before the step.
struct CollisionEvent {
  ContactPhase phase = ContactPhase::Enter;
  ColliderId a, b;
  BodyId bodyA, bodyB;
  Vector3 relativeVelocity;  ///< velocity of b minus velocity of a, m/s
  std::vector<ContactInfo> contacts;
};

/// World-wide settings.
struct WorldSettings {
  Vector3 gravity{0, -9.81f, 0};
  int solverSubSteps = 1;   ///< Bullet steps per physics step (joints with stiff springs want 2-4)
  int solverIterations = 10;
};

/// Vehicle sub-stepping of a body's wheels: `stepsBelow` sub-steps under `speedThreshold` m/s, else
/// `stepsAbove`.
struct VehicleSubsteps {
  float speedThreshold = 5;
  int stepsBelow = 5;
  int stepsAbove = 1;
};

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
  /// Linear velocity of the centre of mass, m/s.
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
  /// Forces, torques and impulses in world axes; ignored by static and kinematic bodies.
  void AddForce(BodyId body, Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(BodyId body, Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
  void AddTorque(BodyId body, Vector3 torque, ForceMode mode = ForceMode::Force);
  /// Sleep state of a dynamic body (a sleeping body costs nothing until touched or woken).
  bool IsSleeping(BodyId body) const;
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

  /// The Bullet side (PhysicsWorld.cpp).
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace taiga
