#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace taiga {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

/// One point of a collision as the receiving component sees it.
struct ContactPoint {
  Vector3 point;                   ///< world
  Vector3 normal;                  ///< from the other collider towards this one
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0;            ///< m, negative when overlapping
};

/// What OnCollisionEnter / Stay / Exit receive: the other side and the contacts. Valid during the call.
struct Collision {
  Collider* collider = nullptr;     ///< the other collider
  RigidBody* rigidbody = nullptr;   ///< the other collider's body, if it has one
  SceneObject* object = nullptr;    ///< the other collider's object
  Transform* transform = nullptr;
  std::vector<ContactPoint> contacts;  ///< empty on exit
  Vector3 relativeVelocity;         ///< other body's velocity minus this one's, before the impact (m/s)
};

}  // namespace taiga
