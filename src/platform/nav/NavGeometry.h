#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

/// World-space triangles a navigation mesh is built from. Triangles wind clockwise seen from their front
/// (the game's convention); those facing up gently enough are walkable, the rest are obstacles.
struct NavGeometry {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  /// An oriented box of edge lengths `size` centred at `center`.
  void AddBox(Vector3 center, Vector3 size, Quaternion rotation = {});
  /// A mesh given in its own space, placed by position, rotation and scale.
  void AddMesh(const MeshShape& mesh, Vector3 position, Quaternion rotation, Vector3 scale = Vector3::one());
  /// A terrain grid whose corner is at `origin`; every `stride`-th sample is used.
  void AddHeightfield(const HeightfieldShape& field, Vector3 origin, int stride = 1);
  bool empty() const { return triangles.empty(); }
};

}  // namespace taiga
