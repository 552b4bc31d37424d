#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsDescs.h"

namespace taiga {

class Collider;
class RigidBody;
class Transform;

/// One ray hit as the game reads it.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;              ///< m from the origin
  Collider* collider = nullptr;
  RigidBody* rigidbody = nullptr;  ///< the collider's body, if any
  Transform* transform = nullptr;  ///< the collider's object
};

/// What a ray looks at beyond its length: layers, trigger volumes, one body to look through (the caster's
/// own) and which kinds of collider (see RayTargets: everything, all but the static ground and
/// buildings, or only those). Refused colliders cost no narrow-phase test.
struct RayFilter {
  uint32_t layerMask = Layers::kAllRaycastLayers;
  bool queryTriggers = true;
  const RigidBody* ignore = nullptr;  ///< none of this body's colliders (solid or trigger) is hit
  RayTargets targets = RayTargets::All;
};

/// Ray casts and world settings of the current engine's physics, for component code. Queries see the
/// world as the last physics step left it. A ray starting inside a box, sphere or capsule does not hit it.
class Physics {
 public:
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::kInfinity,
                      uint32_t layerMask = Layers::kAllRaycastLayers, bool queryTriggers = true);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::kInfinity,
                      uint32_t layerMask = Layers::kAllRaycastLayers, bool queryTriggers = true);
  /// Every collider the ray crosses, nearest first, once each.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::kInfinity,
                                            uint32_t layerMask = Layers::kAllRaycastLayers, bool queryTriggers = true);
  /// The nearest hit and every hit, with a filter.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, const RayFilter& filter);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            const RayFilter& filter);
  /// m/s^2, default (0, -9.81, 0).
  /// World gravity and its setter.
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  /// The collision matrix: layers a and b pass through each other when ignored.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace taiga
