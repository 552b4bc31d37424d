/*
 * Builds meshes from surface functions. Each generator feeds a Builder with grids and discs of
 * vertices that carry their normals, the Builder turns every triangle to agree with those normals,
 * and Finish moves the arrays into a Mesh. The normals must therefore be right, or at least on the
 * correct side, before a triangle is added. Curved sides and flat caps use separate vertices,
 * which keeps the edge between them sharp.
 */
#include "platform/render/Shapes.h"

#include <algorithm>
#include <functional>

#include "platform/engine/Log.h"

namespace taiga {

namespace {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// Collects vertices and triangles; every triangle is turned to face along its vertices' normals, so
// the generators below need not track winding by hand.
class Builder {
 public:
  int Add(Vertex v) {
    vertices_.push_back(v.position);
    normals_.push_back(v.normal);
    uv_.push_back(v.uv);
    return int(vertices_.size()) - 1;
  }
  void Triangle(int a, int b, int c) {
    // In the ground plane an edge along +X crossed with one along +Z points to -Y; with upward
    // normals the dot product is negative, so b and c change places. A triangle without area gives
    // 0 and stays as it is.
    Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    Vector3 expected = normals_[a] + normals_[b] + normals_[c];
    if (Vector3::Dot(face, expected) < 0.0f) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
  }
  // Takes the corners in order round the edge and splits along a-c.
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A (rows + 1) x (columns + 1) vertex grid from a surface function of (u, v) in [0, 1].
  void Grid(int rows, int columns, const std::function<Vertex(float, float)>& surface) {
    int first = int(vertices_.size());
    // Both ends are included, so on a closed shape the columns at u = 0 and u = 1 share positions
    // but not uv, and a texture can wrap without running backwards.
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= columns; ++c) Add(surface(float(c) / columns, float(r) / rows));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        // A row holds columns + 1 vertices: with 16 columns the neighbour in the next row is i +
        // 17 and the diagonal one i + 18.
        int i = first + r * (columns + 1) + c;
        Quad(i, i + 1, i + columns + 2, i + columns + 1);
      }
  }
  // A flat disc at height y facing up (+1) or down (-1).
  void Disc(float radius, float y, float facing, int segments) {
    int centre = Add({{0, y, 0}, {0, facing, 0}, {0.5f, 0.5f}});
    int first = int(vertices_.size());
    // The last rim vertex repeats the first, which gives the final triangle its first + s + 1.
    for (int s = 0; s <= segments; ++s) {
      float a = 2.0f * Mathf::kPi * s / segments;
      Vector3 p{std::sin(a) * radius, y, std::cos(a) * radius};
      Add({p, {0, facing, 0}, {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f}});
    }
    for (int s = 0; s < segments; ++s) Triangle(centre, first + s, first + s + 1);
  }
  // Empties the builder, so it serves for one mesh.
  Mesh Finish(const char* name) {
    Mesh mesh;
    mesh.name = name;
    mesh.SetVertices(std::move(vertices_));
    mesh.SetNormals(std::move(normals_));
    mesh.SetUV(std::move(uv_));
    mesh.SetTriangles(std::move(triangles_));
    return mesh;
  }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
};

// A point on a circle about the Y axis: u = 0 lies on +Z, 0.25 on +X. With radius 1 and y 0 it is
// also the outward normal.
Vector3 Around(float u, float radius, float y) {
  float a = 2.0f * Mathf::kPi * u;
  return {std::sin(a) * radius, y, std::cos(a) * radius};
}

int ClampSegments(int segments) { return Mathf::Clamp(segments, 3, 256); }

}  // namespace

Mesh Shapes::Build(const ShapeDesc& d) {
  if (d.shape == "box") return Box(d.size);
  if (d.shape == "cylinder") return Cylinder(d.radius, d.height, d.segments);
  if (d.shape == "cone") return Cone(d.radius, d.height, d.segments);
  if (d.shape == "capsule") return Capsule(d.radius, d.height, d.segments);
  // Half as many rings as segments, since a sphere spans 180 degrees from pole to pole and 360
  // around: 16 segments give 8 rings.
  if (d.shape == "sphere") return Sphere(d.radius, d.segments, std::max(2, d.segments / 2));
  if (d.shape == "plane") return Plane(d.size.x, d.size.z, d.subdivisions);
  Log::Warning("unknown mesh shape '" + d.shape + "', using a box");
  return Box(d.size);
}

Mesh Shapes::Box(Vector3 size) {
  Builder b;
  Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      // The other two axes span the face. They are the same for both signs, which would reverse
      // the winding on one side; Triangle corrects that.
      Vector3 n = axes[axis] * sign, u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      // For size (2, 1, 4) the +X face has its centre at (1, 0, 0) and reaches 0.5 along Y and 2
      // along Z. Each face adds four vertices of its own, so its normal stays flat.
      Vector3 c = Vector3::Scale(n, h), du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
      int i0 = b.Add({c - du - dv, n, {0, 0}});
      int i1 = b.Add({c + du - dv, n, {1, 0}});
      int i2 = b.Add({c + du + dv, n, {1, 1}});
      int i3 = b.Add({c - du + dv, n, {0, 1}});
      b.Quad(i0, i1, i2, i3);
    }
  return b.Finish("Box");
}

Mesh Shapes::Cylinder(float radius, float height, int segments) {
  Builder b;
  segments = ClampSegments(segments);
  float h = height * 0.5f;
  b.Grid(1, segments, [&](float u, float v) {
    return Vertex{Around(u, radius, -h + v * height), Around(u, 1, 0), {u, v}};
  });
  b.Disc(radius, h, 1, segments);
  b.Disc(radius, -h, -1, segments);
  return b.Finish("Cylinder");
}

Mesh Shapes::Cone(float radius, float height, int segments) {
  Builder b;
  segments = ClampSegments(segments);
  float h = height * 0.5f;
  // The side normal leans up by the slope: perpendicular to the line from the rim to the apex.
  float slope = radius / std::max(height, 1e-4f);
  b.Grid(1, segments, [&](float u, float v) {
    Vector3 n = (Around(u, 1, 0) + Vector3{0, slope, 0}).normalized();
    // At v = 1 the radius is 0, so the apex is a ring of vertices in one place, each with the
    // normal of its own side.
    return Vertex{Around(u, radius * (1 - v), -h + v * height), n, {u, v}};
  });
  b.Disc(radius, -h, -1, segments);
  return b.Finish("Cone");
}

Mesh Shapes::Capsule(float radius, float height, int segments) {
  Builder b;
  segments = ClampSegments(segments);
  // Half the straight part: radius 0.5 and height 2 give 0.5. A height below two radii gives 0,
  // which leaves a sphere.
  float body = std::max(height - 2 * radius, 0.0f) * 0.5f;
  int rings = std::max(2, segments / 4);
  // One grid from the bottom pole to the top pole; the middle row pair spans the straight body.
  int rows = rings * 2 + 1;
  b.Grid(rows, segments, [&](float u, float v) {
    // Rounded, because v * rows can fall just below a whole number and a cast alone would then
    // pick the row beneath.
    int row = int(std::lround(v * rows));
    bool top = row > rings;
    // With 16 segments there are 4 rings and 9 rows: rows 4 and 5 both get latitude 0, and the
    // body offset pulls them apart into the straight wall.
    float latitude = top ? float(row - rings - 1) / rings : float(row) / rings - 1.0f;  // -1..1 by halves
    float phi = latitude * Mathf::kPi * 0.5f;
    Vector3 n = Around(u, std::cos(phi), std::sin(phi));
    Vector3 p = n * radius + Vector3{0, top ? body : -body, 0};
    return Vertex{p, n, {u, v}};
  });
  return b.Finish("Capsule");
}

Mesh Shapes::Sphere(float radius, int segments, int rings) {
  Builder b;
  segments = ClampSegments(segments);
  rings = Mathf::Clamp(rings, 2, 256);
  b.Grid(rings, segments, [&](float u, float v) {
    float phi = (v - 0.5f) * Mathf::kPi;
    Vector3 n = Around(u, std::cos(phi), std::sin(phi));
    return Vertex{n * radius, n, {u, v}};
  });
  return b.Finish("Sphere");
}

Mesh Shapes::Plane(float width, float depth, int subdivisions) {
  Builder b;
  subdivisions = Mathf::Clamp(subdivisions, 1, 256);
  b.Grid(subdivisions, subdivisions, [&](float u, float v) {
    return Vertex{{(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vector3::up(), {u, v}};
  });
  return b.Finish("Plane");
}

Mesh Shapes::Terrain(const std::vector<float>& heights, int resolution, Vector3 size) {
  Builder b;
  // Two samples a side is the least that makes a cell.
  resolution = std::max(resolution, 2);
  int cells = resolution - 1;
  b.Grid(cells, cells, [&](float u, float v) {
    // Turns (u, v) back into a sample: at resolution 3, u = 0.5 and v = 1 give 2 * 3 + 1 = 7.
    size_t index = size_t(std::lround(v * cells)) * resolution + size_t(std::lround(u * cells));
    float h = index < heights.size() ? heights[index] : 0.0f;
    return Vertex{{u * size.x, h * size.y, v * size.z}, Vector3::up(), {u, v}};
  });
  Mesh mesh = b.Finish("Terrain");
  // The upward normals above only served to wind the triangles; the shading normals come from the
  // finished slopes.
  mesh.RecalculateNormals();
  return mesh;
}

// Works on copies and writes a at the end, so a mesh can be appended to itself. Both meshes need a
// normal and a uv for each vertex, or the joined arrays fall out of step.
void Shapes::Append(Mesh& a, const Mesh& b, Vector3 offset) {
  auto vertices = a.vertices();
  auto normals = a.normals();
  auto uv = a.uv();
  auto triangles = a.triangles();
  int base = a.vertexCount();
  for (Vector3 v : b.vertices()) vertices.push_back(v + offset);
  normals.insert(normals.end(), b.normals().begin(), b.normals().end());
  uv.insert(uv.end(), b.uv().begin(), b.uv().end());
  // Shifted past a's own vertices: behind a box of 24, b's index 0 becomes 24.
  for (int t : b.triangles()) triangles.push_back(t + base);
  a.SetVertices(std::move(vertices));
  a.SetNormals(std::move(normals));
  a.SetUV(std::move(uv));
  a.SetTriangles(std::move(triangles));
}

}  // namespace taiga
