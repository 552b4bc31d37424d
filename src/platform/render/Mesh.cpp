/*
 * Holds a mesh's CPU arrays and ties them to lazily created GPU buffers. Changes to the arrays go
 * through Touch, whose version count tells the renderer that its upload is stale. An on-demand
 * mesh keeps just a build function and bounds, and Built runs that function each time the arrays
 * are needed.
 */
#include "platform/render/Mesh.h"

#include "platform/render/gl/GpuMesh.h"

namespace taiga {

// The constructors, destructor and moves are defined here because unique_ptr needs the complete
// GpuMesh type, which the header only forward-declares.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;
Mesh::Mesh(Mesh&& other) noexcept = default;
Mesh& Mesh::operator=(Mesh&& other) noexcept = default;

// Leaves gpu_ null and version_ at its initial 1, so the copy shares no GPU state with its source.
Mesh::Mesh(const Mesh& other)
    : name(other.name), vertices_(other.vertices_), normals_(other.normals_), colors_(other.colors_),
      uv_(other.uv_), tangents_(other.tangents_), triangles_(other.triangles_), bounds_(other.bounds_),
      build_(other.build_) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  name = other.name;
  vertices_ = other.vertices_;
  normals_ = other.normals_;
  colors_ = other.colors_;
  uv_ = other.uv_;
  tangents_ = other.tangents_;
  triangles_ = other.triangles_;
  bounds_ = other.bounds_;
  build_ = other.build_;
  Touch();  // keeps this mesh's GPU buffers, refilled on the next draw
  return *this;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); Touch(); }
void Mesh::SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); Touch(); }
void Mesh::SetColors(std::vector<Color> colors) { colors_ = std::move(colors); Touch(); }
void Mesh::SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); Touch(); }
void Mesh::SetTangents(std::vector<Vector4> tangents) { tangents_ = std::move(tangents); Touch(); }

void Mesh::SetTriangles(std::vector<int> triangles) {
  triangles_ = std::move(triangles);
  // Uses the vertices present now, so set them before the triangles or the bounds describe the old
  // ones.
  RecalculateBounds();
  Touch();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  tangents_.clear();
  triangles_.clear();
  bounds_ = {};
  build_ = nullptr;
  Touch();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sum(vertices_.size());
  int n = vertexCount();
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    // A triangle with any index out of range is skipped whole and adds nothing to its other
    // corners.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
    // Its length is twice the area, which weights larger faces more.
    Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    sum[a] += face;
    sum[b] += face;
    sum[c] += face;
  }
  for (Vector3& v : sum) v = v.normalized();
  normals_ = std::move(sum);
  Touch();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

Mesh Mesh::OnDemand(std::string name, std::function<Mesh()> build) {
  Mesh mesh;
  mesh.name = std::move(name);
  if (!build) return mesh;
  // This first build is dropped once its bounds are taken; an empty function has already returned
  // a plain empty mesh.
  mesh.bounds_ = build().bounds();
  mesh.build_ = std::move(build);
  return mesh;
}

Mesh Mesh::Built() const {
  if (!build_) return *this;
  Mesh built = build_();
  // The built mesh carries whatever name the function gave it, so this mesh's own name is put
  // back.
  built.name = name;
  return built;
}

void Mesh::ReleaseGpu() const { gpu_.reset(); }

GpuMesh& Mesh::Gpu() const {
  if (!gpu_) gpu_ = std::make_unique<GpuMesh>();
  return *gpu_;
}

}  // namespace taiga
