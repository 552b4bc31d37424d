/*
 * Keeps a mesh's GL buffers in step with its CPU arrays and draws them instanced. Sync creates the
 * objects on first use and uploads when the mesh version differs; BindInstances then selects where
 * instance data starts, and Draw issues the call. Static counters shared by all meshes track the
 * bytes held. Apart from the destructor's check, the code expects a current GL context.
 */
#include "platform/render/gl/GpuMesh.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "platform/render/Mesh.h"

namespace taiga {

namespace {

constexpr int kVertexFloats = 12;  // position 3, normal 3, colour 4, uv 2

// Normals, colours and uvs may be shorter than the positions; missing entries become up, white and
// zero.
void AppendVertex(std::vector<float>& out, const Mesh& mesh, size_t i) {
  Vector3 p = mesh.vertices()[i];
  Vector3 n = i < mesh.normals().size() ? mesh.normals()[i] : Vector3::up();
  Color c = i < mesh.colors().size() ? mesh.colors()[i] : Color::white();
  Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2{};
  float v[kVertexFloats] = {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y};
  out.insert(out.end(), v, v + kVertexFloats);
}

// Triangles with an index outside the vertex array are dropped rather than handed to the GPU.
std::vector<uint32_t> ValidIndices(const Mesh& mesh) {
  std::vector<uint32_t> out;
  const std::vector<int>& t = mesh.triangles();
  out.reserve(t.size());
  uint32_t n = uint32_t(mesh.vertexCount());
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    // The cast also catches negatives: -1 becomes 4294967295, which is at least n.
    if (uint32_t(t[i]) >= n || uint32_t(t[i + 1]) >= n || uint32_t(t[i + 2]) >= n) continue;
    out.insert(out.end(), {uint32_t(t[i]), uint32_t(t[i + 1]), uint32_t(t[i + 2])});
  }
  return out;
}

void VertexAttribute(int location, int size, int offsetFloats) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, kVertexFloats * sizeof(float),
                        reinterpret_cast<void*>(offsetFloats * sizeof(float)));
}

void InstanceAttribute(int location, size_t offsetFloats) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, GpuMesh::kInstanceFloats * sizeof(float),
                        reinterpret_cast<void*>(offsetFloats * sizeof(float)));
  // Advances once per instance, not once per vertex.
  glVertexAttribDivisor(location, 1);
}

}  // namespace

GpuMesh::~GpuMesh() {
  // The counters are settled before the early return, so they stay right even when no context is
  // left to delete the objects in.
  liveBytes_ -= bytes_;
  if (vao_) --liveMeshes_;
  if (!vao_ || !SDL_GL_GetCurrentContext()) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
}

void GpuMesh::Sync(const Mesh& mesh, unsigned instanceBuffer) {
  if (!vao_) Create(instanceBuffer);
  if (version_ == mesh.version()) return;
  Upload(mesh);
  version_ = mesh.version();
}

void GpuMesh::Create(unsigned instanceBuffer) {
  ++liveMeshes_;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  VertexAttribute(kPosition, 3, 0);
  VertexAttribute(kNormal, 3, 3);
  VertexAttribute(kColor, 4, 6);
  VertexAttribute(kUv, 2, 10);
  // Each attribute pointer remembers the array buffer bound when it is set, so the mesh attributes
  // must be wired before this bind and the instance ones after it.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // A matrix attribute takes four locations, one per column: 5 to 8, leaving 9 for the tint.
  for (int column = 0; column < 4; ++column) InstanceAttribute(kModel + column, size_t(column) * 4);
  InstanceAttribute(kTint, 16);
  // The vertex array records this binding, so it must happen before the unbind; UploadArrays and
  // Draw rely on it and never bind the index buffer themselves.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBindVertexArray(0);
}

void GpuMesh::Upload(const Mesh& mesh) {
  if (mesh.isOnDemand()) {
    UploadArrays(mesh.Built());  // made for this upload and dropped after it
    return;
  }
  UploadArrays(mesh);
}

void GpuMesh::UploadArrays(const Mesh& mesh) {
  std::vector<float> vertices;
  vertices.reserve(mesh.vertices().size() * kVertexFloats);
  for (size_t i = 0; i < mesh.vertices().size(); ++i) AppendVertex(vertices, mesh, i);
  std::vector<uint32_t> indices = ValidIndices(mesh);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_DYNAMIC_DRAW);
  glBindVertexArray(0);
  indexCount_ = int(indices.size());
  ++uploads_;
  // Takes off this mesh's previous size first, so a repeated upload replaces its share of the
  // total instead of adding to it.
  liveBytes_ -= bytes_;
  bytes_ = vertices.size() * sizeof(float) + indices.size() * sizeof(uint32_t);
  liveBytes_ += bytes_;
  peakBytes_ = std::max(peakBytes_, liveBytes_);
}

// Offsets count floats, not instances: starting at the third instance means firstFloat 40, with
// its tint at float 56. The vertex array stays bound afterwards.
void GpuMesh::BindInstances(unsigned buffer, size_t firstFloat) const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (int column = 0; column < 4; ++column) InstanceAttribute(kModel + column, firstFloat + size_t(column) * 4);
  InstanceAttribute(kTint, firstFloat + 16);
}

void GpuMesh::Draw(int instances) const {
  // Also covers a mesh whose triangles were all dropped as invalid.
  if (indexCount_ == 0 || instances <= 0) return;
  glBindVertexArray(vao_);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instances);
  glBindVertexArray(0);
}

}  // namespace taiga
