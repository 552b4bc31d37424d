#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace taiga {

class MapRandom;

/// Builds the map's low-poly meshes: every triangle has its own three vertices, its face normal and one
/// vertex colour, which gives the flat-shaded facets of the game's look.
class FlatMesh {
 public:
  /// A triangle as given: its front is the side from which a, b, c run clockwise.
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Color color);
  /// A triangle turned so that its front faces along `outward`.
  void Facing(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 outward);
  /// Frustum of a cone around a vertical axis from `base` up `height` metres: `sides` facets, the top
  /// closed when its radius is above zero. `shade` darkens every other facet a little.
  void Prism(Vector3 base, float bottomRadius, float topRadius, float height, int sides, Color color,
             float turn = 0, float shade = 0.06f);
  /// An icosahedron scaled by `radii`, each corner pushed out or in by up to `jitter` of its radius.
  void Blob(Vector3 center, Vector3 radii, Color color, MapRandom& random, float jitter);
  /// An axis-aligned box (no bottom face).
  void Box(Vector3 center, Vector3 size, Color color);
  /// Appends another mesh built here, moved by `offset`.
  void Append(const FlatMesh& other, Vector3 offset);

  int triangleCount() const { return int(vertices_.size() / 3); }
  bool empty() const { return vertices_.empty(); }
  const std::vector<Vector3>& vertices() const { return vertices_; }
  Mesh Build(const std::string& name) const;

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
};

}  // namespace taiga
