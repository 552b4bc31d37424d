#pragma once

// What the physics world is told and tells: bodies, colliders, joints, ray queries, contact events and
// world settings, as plain descriptions.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/PhysicsHandle.h"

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
  /// Its solid contacts become collision events (a pair is reported when either side asks). Off where
  /// nothing listens, so the step keeps no books on the pair.
  bool contactEvents = true;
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
  float maxPushForce = 0;          ///< N, kinematic bodies: the most their contacts push with (0: no limit)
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

/// Which colliders a ray looks at by what carries them: everything; everything but static solids (the
/// ground, buildings: a ray that looks only for vehicles and volumes skips the terrain's triangles); or
/// static solids only (a ray that looks for the ground under a vehicle skips every body).
enum class RayTargets { All, NoStaticSolids, StaticSolidsOnly };

/// A ray query. Hits on colliders whose layer is not in the mask, on triggers (unless asked), on
/// `ignoreBody`, on colliders `targets` leaves out, and on a box, sphere or capsule that contains the
/// origin are skipped.
struct RayQuery {
  Vector3 origin;
  Vector3 direction;          ///< need not be unit
  float maxDistance = 1e30f;  ///< m
  uint32_t layerMask = ~(1u << 2);
  bool queryTriggers = true;
  BodyId ignoreBody;
  RayTargets targets = RayTargets::All;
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

}  // namespace taiga
