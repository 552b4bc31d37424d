/*
 * Builds Bullet collision shapes from collider geometry, and answers volume, ray and containment
 * questions from that geometry without Bullet. Build copies mesh and terrain data into the
 * ColliderShape because Bullet's triangle mesh and heightfield shapes read those arrays in place;
 * the arrays must therefore stay where they are for as long as the shape is used. RefitMesh relies
 * on this too, overwriting the vertices and then updating the tree.
 */
#include "platform/physics/ColliderShape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/physics/TerrainContact.h"

#include <algorithm>
#include <cmath>

namespace taiga {
namespace {

// Bullet keeps boxes inside their margin; a small box needs a small margin to stay its own size.
void FitMargin(btCollisionShape& shape, float smallestHalfSize) {
  // A fifth of the half size, kept between 0.001 and 0.04: a half size of 0.05 gives 0.01, and one
  // of 1 gives 0.04.
  shape.setMargin(std::min(0.04f, std::max(0.001f, 0.2f * smallestHalfSize)));
}

std::unique_ptr<btCollisionShape> Capsule(const ColliderGeometry& d) {
  // Bullet wants the length between the cap centres, not end to end: height 2 with radius 0.5
  // gives 1. A height below two radii gives 0, a sphere.
  const float cylinder = std::max(0.0f, d.height - 2 * d.radius);
  if (d.direction == 0) return std::make_unique<btCapsuleShapeX>(d.radius, cylinder);
  if (d.direction == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, cylinder);
  return std::make_unique<btCapsuleShape>(d.radius, cylinder);
}

}  // namespace

// Returns null when the geometry cannot make a shape, such as an empty mesh or a moving
// heightfield, so callers must test the result.
std::unique_ptr<ColliderShape> ColliderShape::Build(const ColliderGeometry& d, bool moving) {
  auto s = std::make_unique<ColliderShape>();
  switch (d.type) {
    case ShapeType::Box: {
      // A flat box with an edge of 0 still gets a half size of 0.001.
      Vector3 half = Vector3::Max(d.size * 0.5f, {1e-3f, 1e-3f, 1e-3f});
      float smallest = std::min({half.x, half.y, half.z});
      s->shape_ = std::make_unique<btBoxShape>(ToBt(half));  // setMargin keeps the outer size
      FitMargin(*s->shape_, smallest);
      break;
    }
    case ShapeType::Sphere:
      s->shape_ = std::make_unique<btSphereShape>(std::max(d.radius, 1e-3f));
      break;
    case ShapeType::Capsule:
      s->shape_ = Capsule(d);
      break;
    case ShapeType::Mesh: {
      if (!d.mesh || d.mesh->vertices.empty()) return nullptr;
      for (Vector3 v : d.mesh->vertices) s->vertices_.push_back(ToBt(v));
      // Bullet's triangle mesh shape is for static geometry, so a moving mesh becomes its convex
      // hull and hollows are filled in.
      if (moving || d.convex) {
        auto hull = std::make_unique<btConvexHullShape>(s->vertices_[0].m_floats, int(s->vertices_.size()),
                                                        int(sizeof(btVector3)));
        hull->optimizeConvexHull();
        s->shape_ = std::move(hull);
        break;
      }
      if (d.mesh->triangles.size() < 3) return nullptr;
      s->indices_ = d.mesh->triangles;
      s->meshArray_ = std::make_unique<btTriangleIndexVertexArray>(
          int(s->indices_.size() / 3), s->indices_.data(), int(3 * sizeof(int)), int(s->vertices_.size()),
          s->vertices_[0].m_floats, int(sizeof(btVector3)));
      // The tree stores its nodes quantized within fixed bounds. The extra room lets vertices move
      // later without a new tree; with a margin of 1, a mesh spanning 0 to 10 may move between -1
      // and 11.
      if (d.mesh->refitMargin > 0) {
        btVector3 lo = s->vertices_[0], hi = lo;
        for (const btVector3& v : s->vertices_) { lo.setMin(v); hi.setMax(v); }
        const btVector3 room(d.mesh->refitMargin, d.mesh->refitMargin, d.mesh->refitMargin);
        s->treeMin_ = lo - room;
        s->treeMax_ = hi + room;
        s->shape_ = std::make_unique<btBvhTriangleMeshShape>(s->meshArray_.get(), true, s->treeMin_, s->treeMax_);
      } else {
        s->shape_ = std::make_unique<btBvhTriangleMeshShape>(s->meshArray_.get(), true);
      }
      break;
    }
    case ShapeType::Heightfield: {
      const HeightfieldShape* h = d.heightfield.get();
      if (moving || !h || h->resolution < 2 || int(h->heights.size()) < h->resolution * h->resolution)
        return nullptr;
      s->heights_.resize(size_t(h->resolution) * h->resolution);
      // Heights come as fractions of size.y: 0.5 in a terrain 20 high becomes 10. That is why the
      // vertical scaling below is 1.
      for (size_t i = 0; i < s->heights_.size(); ++i) s->heights_[i] = Mathf::Clamp01(h->heights[i]) * h->size.y;
      auto field = std::make_unique<physics_detail::TerrainGrid>(h->resolution, s->heights_.data(), h->size.y);
      // There is one cell fewer than samples per side: 129 samples over 256 m are 2 m apart.
      const float cells = float(h->resolution - 1);
      field->setLocalScaling(btVector3(h->size.x / cells, 1, h->size.z / cells));
      // Bullet centres the grid on the origin and its height range on the middle.
      s->offset_.setOrigin(btVector3(h->size.x * 0.5f, h->size.y * 0.5f, h->size.z * 0.5f));
      s->shape_ = std::move(field);
      break;
    }
  }
  return s;
}

// Moves the vertices of a static mesh built with a refitMargin, keeping its triangles. False means
// the shape was left as it was, since every check comes before the first write.
bool ColliderShape::RefitMesh(const MeshShape& mesh, Vector3 changedMin, Vector3 changedMax) {
  if (!meshArray_ || mesh.vertices.size() != vertices_.size() || treeMin_ == treeMax_) return false;
  const btVector3 lo = ToBt(changedMin), hi = ToBt(changedMax);
  for (int i = 0; i < 3; ++i)
    if (lo[i] < treeMin_[i] || hi[i] > treeMax_[i]) return false;
  for (size_t i = 0; i < vertices_.size(); ++i) vertices_[i] = ToBt(mesh.vertices[i]);
  // Only tree nodes touching the changed box are updated, so it must enclose everything that
  // moved. The cast holds because meshArray_ is set only for triangle meshes, not for hulls.
  static_cast<btBvhTriangleMeshShape*>(shape_.get())->partialRefitTree(lo, hi);
  return true;
}

float ColliderShape::Volume(const ColliderGeometry& d) {
  constexpr float kPi = 3.14159265f;
  switch (d.type) {
    case ShapeType::Box: return std::max(d.size.x * d.size.y * d.size.z, 1e-6f);
    case ShapeType::Sphere: return 4.0f / 3.0f * kPi * d.radius * d.radius * d.radius;
    case ShapeType::Capsule:
      // Cylinder plus the two caps as one sphere: radius 0.5 and height 2 give about 1.31.
      return kPi * d.radius * d.radius * (std::max(0.0f, d.height - 2 * d.radius) + 4.0f / 3.0f * d.radius);
    case ShapeType::Mesh: {
      if (!d.mesh || d.mesh->vertices.empty()) return 1e-6f;
      // A mesh counts as its bounding box, which is at least as large as its hull.
      Vector3 lo = d.mesh->vertices[0], hi = lo;
      for (Vector3 v : d.mesh->vertices) { lo = Vector3::Min(lo, v); hi = Vector3::Max(hi, v); }
      Vector3 e = hi - lo;
      return std::max(e.x * e.y * e.z, 1e-6f);
    }
    case ShapeType::Heightfield: return 1e-6f;
  }
  return 1e-6f;
}

// Slab test for the box, the quadratic for the sphere; `direction` is unit.
bool ColliderShape::IntersectRay(const ColliderGeometry& d, Vector3 o, Vector3 dir, float& distance, Vector3& normal,
                                 bool& exact) {
  // For other shapes the function returns true with distance and normal untouched, so callers must
  // look at `exact` before using them.
  exact = d.type == ShapeType::Box || d.type == ShapeType::Sphere;
  if (d.type == ShapeType::Sphere) {
    // The ray is in the shape's space, centred on the origin. From (0,0,-3) along +z at radius 1,
    // b is -3, c is 8 and disc is 1, so the distance is 2.
    const float b = Vector3::Dot(o, dir), c = o.sqrMagnitude() - d.radius * d.radius;
    const float disc = b * b - c;
    if (disc < 0) return false;
    distance = -b - std::sqrt(disc);
    if (distance < 0) return false;
    normal = (o + dir * distance).normalized();
    return true;
  }
  if (d.type != ShapeType::Box) return true;
  // The ray is inside the box between the last slab entered and the first one left. For a box of
  // size 2, a ray from (0,0,-5) along +z enters at 4 and leaves at 6.
  float enter = -1e30f, leave = 1e30f;
  int axis = 0;
  for (int i = 0; i < 3; ++i) {
    const float half = d.size[i] * 0.5f;
    // A ray parallel to this slab never crosses its planes, and dividing would blow up: it either
    // misses outright or is not limited by this axis.
    if (std::fabs(dir[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half) return false;
      continue;
    }
    float t0 = (-half - o[i]) / dir[i], t1 = (half - o[i]) / dir[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) { enter = t0; axis = i; }
    leave = std::min(leave, t1);
  }
  // A negative entry means the box is behind the ray or the ray starts inside it; neither counts
  // as a hit.
  if (enter > leave || enter < 0) return false;
  distance = enter;
  normal = Vector3{};
  normal[axis] = dir[axis] > 0 ? -1.0f : 1.0f;
  return true;
}

// Takes the point in the shape's space, centred on the origin. Points exactly on the surface are
// outside, and meshes and heightfields contain nothing.
bool ColliderShape::Contains(const ColliderGeometry& d, Vector3 p) {
  switch (d.type) {
    case ShapeType::Box:
      return std::fabs(p.x) < d.size.x * 0.5f && std::fabs(p.y) < d.size.y * 0.5f && std::fabs(p.z) < d.size.z * 0.5f;
    case ShapeType::Sphere: return p.sqrMagnitude() < d.radius * d.radius;
    case ShapeType::Capsule: {
      // Measures to the nearest point of the segment between the cap centres. With height 2 and
      // radius 0.5, a point 0.9 up the axis clamps to 0.5 and is 0.4 away, so inside.
      const float half = std::max(0.0f, d.height * 0.5f - d.radius);
      const float along = Mathf::Clamp(p[d.direction], -half, half);
      Vector3 axisPoint;
      axisPoint[d.direction] = along;
      return (p - axisPoint).sqrMagnitude() < d.radius * d.radius;
    }
    default: return false;
  }
}

}  // namespace taiga
