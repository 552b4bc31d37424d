/*
 * Collects flat-shaded geometry in three parallel arrays of positions, normals and colours. The
 * shapes are broken into triangles that pass through Facing, which settles the winding, to
 * Triangle, which stores them. No corner is shared between triangles, so each face keeps its own
 * normal and colour. Build copies the arrays into a mesh and leaves them as they were.
 */
#include "world/map/FlatMesh.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "world/map/MapNoise.h"

namespace taiga {

void FlatMesh::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
  // The corner order decides the normal: a = (0,0,0), b = (0,0,1), c = (1,0,0) gives (0,1,0),
  // straight up.
  const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
  for (Vector3 p : {a, b, c}) {
    vertices_.push_back(p);
    normals_.push_back(n);
    colors_.push_back(color);
  }
}

// Swaps two corners if the triangle would face away from `outward`, so callers need not care about
// order. Only the sign of the dot product counts, so `outward` may have any length.
void FlatMesh::Facing(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 outward) {
  if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0) std::swap(b, c);
  Triangle(a, b, c, color);
}

// Builds a ring of sides from radius r0 at the base to r1 at the top, with no bottom face. It
// needs at least 3 sides, because with 2 the directions d0 and d1 cancel and `out` points nowhere.
void FlatMesh::Prism(Vector3 base, float r0, float r1, float height, int sides, Color color, float turn,
                     float shade) {
  const Vector3 top = base + Vector3{0, height, 0};
  for (int i = 0; i < sides; ++i) {
    const float a0 = turn + float(i) / float(sides) * 2 * Mathf::kPi;
    const float a1 = turn + float(i + 1) / float(sides) * 2 * Mathf::kPi;
    const Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    const Vector3 out = (d0 + d1).normalized();
    // Odd sides are darkened, so a `shade` of 0.2 leaves them 0.8 of the colour. With an odd count
    // the first and last side, which touch, are both unshaded.
    const Color c = (i % 2) ? Color(color.r * (1 - shade), color.g * (1 - shade), color.b * (1 - shade), color.a)
                            : color;
    const Vector3 b0 = base + d0 * r0, b1 = base + d1 * r0, t0 = top + d0 * r1, t1 = top + d1 * r1;
    Facing(b0, t0, b1, c, out);
    // With r1 = 0 the top shrinks to a point and one triangle per side makes a cone; the second
    // triangle and the lid would have no area.
    if (r1 > 0) {
      Facing(b1, t0, t1, c, out);
      Facing(top, t1, t0, color, Vector3::up());
    }
  }
}

// Starts from the 12 corners of an icosahedron. Each is jittered once, before the faces are built,
// so neighbouring faces still meet without gaps. A blob takes 12 draws from `random`, which shifts
// what later users of the same generator get.
void FlatMesh::Blob(Vector3 center, Vector3 radii, Color color, MapRandom& random, float jitter) {
  const float t = (1 + std::sqrt(5.0f)) / 2;
  Vector3 v[12] = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  for (Vector3& p : v) {
    p = p.normalized() * (1 + random.Range(-jitter, jitter));
    p = center + Vector3::Scale(p, radii);
  }
  static const int faces[20][3] = {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9},
                                   {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8}, {3, 9, 4}, {3, 4, 2},
                                   {3, 2, 6}, {3, 6, 8}, {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10},
                                   {8, 6, 7}, {9, 8, 1}};
  for (const auto& f : faces) {
    const Vector3 a = v[f[0]], b = v[f[1]], c = v[f[2]];
    const Vector3 mid = (a + b + c) / 3.0f;
    // Faces turned to the sun a little lighter, those below darker: shape reads without smooth normals.
    const float k = 0.9f + 0.18f * Mathf::Clamp((mid - center).normalized().y, -1.0f, 1.0f);
    // The factor k runs from 0.72 for a face straight below the centre through 0.9 at its height
    // to 1.08 straight above.
    Facing(a, b, c, Color(color.r * k, color.g * k, color.b * k, color.a), mid - center);
  }
}

void FlatMesh::Box(Vector3 c, Vector3 s, Color color) {
  const Vector3 h = s * 0.5f;
  const Vector3 p[8] = {{c.x - h.x, c.y - h.y, c.z - h.z}, {c.x + h.x, c.y - h.y, c.z - h.z},
                        {c.x + h.x, c.y + h.y, c.z - h.z}, {c.x - h.x, c.y + h.y, c.z - h.z},
                        {c.x - h.x, c.y - h.y, c.z + h.z}, {c.x + h.x, c.y - h.y, c.z + h.z},
                        {c.x + h.x, c.y + h.y, c.z + h.z}, {c.x - h.x, c.y + h.y, c.z + h.z}};
  // Five faces only: the bottom one is left out.
  const int quads[5][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {3, 2, 6, 7}};
  for (const auto& q : quads) {
    const Vector3 mid = (p[q[0]] + p[q[1]] + p[q[2]] + p[q[3]]) * 0.25f;
    Facing(p[q[0]], p[q[1]], p[q[2]], color, mid - c);
    Facing(p[q[0]], p[q[2]], p[q[3]], color, mid - c);
  }
}

// The offset moves positions only, as normals do not change when a shape is shifted. `o` must be a
// different mesh, because its arrays are read while this one's grow.
void FlatMesh::Append(const FlatMesh& o, Vector3 offset) {
  for (Vector3 p : o.vertices_) vertices_.push_back(p + offset);
  normals_.insert(normals_.end(), o.normals_.begin(), o.normals_.end());
  colors_.insert(colors_.end(), o.colors_.begin(), o.colors_.end());
}

Mesh FlatMesh::Build(const std::string& name) const {
  Mesh mesh;
  mesh.name = name;
  mesh.SetVertices(vertices_);
  mesh.SetNormals(normals_);
  mesh.SetColors(colors_);
  // Every three stored vertices form one triangle, so the indices simply count up: 0, 1, 2, then
  // 3, 4, 5.
  std::vector<int> triangles(vertices_.size());
  for (size_t i = 0; i < triangles.size(); ++i) triangles[i] = int(i);
  mesh.SetTriangles(std::move(triangles));
  return mesh;
}

}  // namespace taiga
