#pragma once

// The records behind PhysicsWorld's handles and the Bullet objects they own. Internal to platform/physics.
#include <memory>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {
namespace physics_detail {

struct BodyRec;
struct ColliderRec;

/// What a Bullet collision object's user pointer leads to.
struct ObjectInfo {
  BodyRec* body = nullptr;
  ColliderRec* collider = nullptr;  ///< set on objects of their own; null on a body's compound
};

/// One collider: its description, built shape and, for static solids and triggers, its own object.
struct ColliderRec {
  ColliderId id;
  BodyRec* body = nullptr;
  ColliderDesc desc;
  std::unique_ptr<ColliderShape> shape;
  std::unique_ptr<btCollisionObject> object;  ///< static solids and every trigger
  ObjectInfo info;
  int child = -1;                             ///< index in the body's compound
  const uint32_t* ignoredLayers = nullptr;    ///< the world's layer table, for the compound child filter
  bool Live() const { return desc.enabled && shape; }
};

/// One body: its Bullet rigid body and compound (moving bodies) or pose (static), colliders, wheels, joints.
struct BodyRec {
  BodyId id;
  BodyKind kind = BodyKind::Static;
  BodySettings settings;
  Vector3 position;       ///< origin pose of static bodies (moving bodies read their Bullet body)
  Quaternion rotation;
  Vector3 previousPosition;
  Quaternion previousRotation;
  std::unique_ptr<btRigidBody> rb;
  std::unique_ptr<btCompoundShape> compound;
  ObjectInfo info;
  std::vector<ColliderRec*> colliders;
  std::vector<ColliderRec*> children;  ///< compound order
  uint32_t childLayers = 0;            ///< a bit for each layer the compound's children are on
  bool childEvents = false;            ///< a compound child asks for collision events
  Vector3 com;                         ///< centre of mass, body space
  Vector3 builtCom;                    ///< the centre of mass the Bullet body was built around
  bool autoCom = true;
  Vector3 velocityBefore;
  bool hasTarget = false;
  Vector3 targetPosition;
  Quaternion targetRotation;
  BodyId carrier;                      ///< kinematic bodies riding on a moving body: that body
  Vector3 carriedPosition;             ///< and the origin pose in the carrier's origin frame
  Quaternion carriedRotation;
  Vector3 placedPosition;              ///< the carried pose at the last step (the change is the part's own move)
  Quaternion placedRotation;
  bool pushAtLimit = false;            ///< kinematic bodies with a push limit: it was reached in the last step
  std::vector<WheelId> wheels;
  Vector3 loadForce, loadTorque;       ///< vehicles: what rested on the body pushed it with in the last step
  VehicleSubsteps substeps;
  std::vector<JointId> joints;
};

/// One joint as described and as built, with what it gave its bodies in the last step.
struct JointRec {
  JointDesc desc;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  btJointFeedback feedback;  ///< forces and torques (at the centres of mass) of the last step
};

/// One wheel and the inputs of the last step (a change wakes a sleeping vehicle).
struct WheelRec {
  BodyId body;
  Wheel wheel;
  float lastMotor = 0, lastBrake = 0, lastSteer = 0;
  std::unique_ptr<btCylinderShape> tyre;  ///< the tyre query's cylinder, built for tyreRadius and tyreHalfWidth
  float tyreRadius = 0, tyreHalfWidth = 0;
};

/// The record a Bullet object stands for.
inline const ObjectInfo* InfoOf(const btCollisionObject* o) { return static_cast<const ObjectInfo*>(o->getUserPointer()); }

/// Whether contacts of a Bullet object can make events: a trigger, or a solid asking for collision events.
inline bool MayReport(const btCollisionObject* o) {
  const ObjectInfo* info = o ? InfoOf(o) : nullptr;
  if (!info) return false;
  if (info->collider) return info->collider->desc.isTrigger || info->collider->desc.contactEvents;
  return info->body->childEvents;
}

/// The collider a Bullet object (and, for a compound, its child index) stands for, or nullptr.
inline ColliderRec* ColliderOf(const btCollisionObject* o, int child) {
  const ObjectInfo* info = o ? InfoOf(o) : nullptr;
  if (!info) return nullptr;
  if (info->collider) return info->collider;
  if (child < 0 || child >= int(info->body->children.size())) return nullptr;
  return info->body->children[child];
}

/// Bullet's filter of a compound's children against what they meet (each by its own collider's layer).
bool ChildShapesMayTouch(const btCollisionShape* shape0, const btCollisionShape* shape1);

/// Bullet's contact-added callback: contacts take the average friction and bounciness of both sides.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                      const btCollisionObjectWrapper* w1, int partId1, int index1);

}  // namespace physics_detail

}  // namespace taiga
