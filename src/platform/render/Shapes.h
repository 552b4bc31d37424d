#pragma once

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/ShapeDesc.h"

namespace taiga {

/// Mesh generators for the shapes content asks for. Every shape is centred on the origin with Y up
/// (the plane lies in y = 0, the terrain starts at its corner), has outward normals, uv and bounds, and
/// winds clockwise seen from outside.
class Shapes {
 public:
  /// Builds the mesh a descriptor names; an unknown shape gives a unit box and a logged warning.
  static Mesh Build(const ShapeDesc& desc);
  static Mesh Box(Vector3 size);
  static Mesh Cylinder(float radius, float height, int segments);
  /// Base at -height/2, apex at +height/2.
  static Mesh Cone(float radius, float height, int segments);
  /// `height` includes both hemispheres (clamped to at least 2 * radius).
  static Mesh Capsule(float radius, float height, int segments);
  static Mesh Sphere(float radius, int segments, int rings);
  static Mesh Plane(float width, float depth, int subdivisions);
  /// Heightmap of resolution x resolution samples, row-major with rows along +Z, values 0..1 scaled by
  /// size.y; spans size.x by size.z from the origin corner. Missing samples read as 0.
  static Mesh Terrain(const std::vector<float>& heights, int resolution, Vector3 size);
  /// Appends b to a (for single-draw props made of several shapes), b moved by `offset`.
  static void Append(Mesh& a, const Mesh& b, Vector3 offset);
};

}  // namespace taiga
