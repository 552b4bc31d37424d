#pragma once

#include <memory>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

/// A Bullet shape built from a ColliderGeometry, with the data Bullet borrows and the offset of the shape's own
/// origin in the collider's space (a heightfield is centred on its box; ours starts at its corner).
/// Internal to platform/physics.
class ColliderShape {
 public:
  /// `moving`: the shape goes on a dynamic or kinematic body, so meshes become convex hulls and
  /// heightfields are refused (nullptr).
  static std::unique_ptr<ColliderShape> Build(const ColliderGeometry& desc, bool moving);
  /// Volume in m^3 (meshes: their bounding box), for splitting a body's mass among its colliders.
  static float Volume(const ColliderGeometry& desc);
  /// Whether a point in the collider's space is inside a box, sphere or capsule (false for other shapes).
  static bool Contains(const ColliderGeometry& desc, Vector3 point);

  /// Exact ray test for boxes and spheres in the collider's space (Bullet's convex ray cast is only good
  /// to about a millimetre, which makes resting wheels jitter). Returns false for a miss; `exact` is false
  /// for other shapes, whose Bullet result stands.
  static bool IntersectRay(const ColliderGeometry& desc, Vector3 origin, Vector3 direction, float& distance,
                           Vector3& normal, bool& exact);

  /// A static triangle mesh takes `mesh`'s moved vertices (same count and triangles) and refits its tree
  /// between the bounds; false when this is no such shape or the bounds leave the tree's room.
  bool RefitMesh(const MeshShape& mesh, Vector3 changedMin, Vector3 changedMax);

  btCollisionShape* shape() const { return shape_.get(); }
  const btTransform& offset() const { return offset_; }

 private:
  std::unique_ptr<btCollisionShape> shape_;
  btTransform offset_ = btTransform::getIdentity();
  std::vector<float> heights_;
  std::vector<btVector3> vertices_;
  std::vector<int> indices_;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray_;
  btVector3 treeMin_{0, 0, 0}, treeMax_{0, 0, 0};  ///< quantisation room of a refittable tree
};

}  // namespace taiga
