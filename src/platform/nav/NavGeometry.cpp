/*
 * Turns boxes, meshes and terrain grids into one shared triangle list in world space. Each call
 * appends its vertices and then indices offset by the vertex count found on entry, so shapes can
 * be added in any order without disturbing earlier ones.
 */
#include "platform/nav/NavGeometry.h"

#include <algorithm>

namespace taiga {

void NavGeometry::AddBox(Vector3 center, Vector3 size, Quaternion rotation) {
  const int base = int(vertices.size());
  const Vector3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // Corner 5 is binary 101, so it lies at +x, -y, +z.
    Vector3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    vertices.push_back(center + rotation * corner);
  }
  // Corner index bits: 1 = +x, 2 = +y, 4 = +z. Each face clockwise seen from outside.
  static const int kFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5}, {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  for (const auto& f : kFaces)
    for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]}) triangles.push_back(base + t);
}

void NavGeometry::AddMesh(const MeshShape& mesh, Vector3 position, Quaternion rotation, Vector3 scale) {
  const int base = int(vertices.size());
  // Scale applies in the mesh's own axes, before rotation and translation.
  for (Vector3 v : mesh.vertices) vertices.push_back(position + rotation * Vector3::Scale(v, scale));
  for (int i : mesh.triangles) triangles.push_back(base + i);
}

void NavGeometry::AddHeightfield(const HeightfieldShape& field, Vector3 origin, int stride) {
  const int n = field.resolution;
  if (n < 2) return;
  stride = std::max(stride, 1);
  std::vector<int> samples;
  for (int i = 0; i < n; i += stride) samples.push_back(i);
  // The last row and column are kept even when the stride misses them, so the terrain reaches its
  // full size: 10 samples at stride 4 give 0, 4, 8, 9.
  if (samples.back() != n - 1) samples.push_back(n - 1);
  const int base = int(vertices.size()), m = int(samples.size());
  const float cell = 1.0f / float(n - 1);
  for (int z : samples)
    for (int x : samples)
      vertices.push_back(origin + Vector3{x * cell * field.size.x, field.heights[size_t(z) * n + x] * field.size.y,
                                          z * cell * field.size.z});
  for (int z = 0; z + 1 < m; ++z)
    for (int x = 0; x + 1 < m; ++x) {
      // a is the cell's low corner, b its neighbour in x, c its neighbour in z and d the opposite
      // corner.
      const int a = base + z * m + x, b = a + 1, c = a + m, d = c + 1;
      for (int t : {a, c, d, a, d, b}) triangles.push_back(t);  // clockwise seen from above
    }
}

}  // namespace taiga
