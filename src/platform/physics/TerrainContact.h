#pragma once

// Contacts of boxes, capsules and spheres with the terrain, read straight off the height grid instead of
// testing the shape against every triangle under it. Internal to platform/physics.
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace taiga {
namespace physics_detail {

/// The terrain's height grid (heights in float, y up) with the surface query the contacts use. The
/// surface is made of the same two triangles per cell that ray casts hit.
class TerrainGrid : public btHeightfieldTerrainShape {
 public:
  TerrainGrid(int sticks, const float* heights, float maxHeight)
      : btHeightfieldTerrainShape(sticks, sticks, heights, 0.0f, maxHeight, 1, false) {}

  /// Height and upward unit normal of the surface above or below the local point (x, z) of this shape;
  /// false off the grid.
  bool Surface(btScalar x, btScalar z, btScalar& height, btVector3& normal) const;
  /// Local position of grid vertex (i, j).
  btVector3 Vertex(int i, int j) const;
  /// Grid vertex range [i0, i1] x [j0, j1] under the local box [lo, hi] (x and z); false when none.
  bool VertexRange(const btVector3& lo, const btVector3& hi, int& i0, int& i1, int& j0, int& j1) const;
  /// Heights of the grid are never above this (local).
  btScalar Top() const { return (m_maxHeight - m_localOrigin.getY()) * m_localScaling.getY(); }
};

/// Puts the grid contacts in place of the general convex-against-triangles test for boxes, capsules and
/// spheres (alone or as children of a body's compound).
void RegisterTerrainContacts(btCollisionDispatcher& dispatcher);

}  // namespace physics_detail
}  // namespace taiga
