#pragma once

#include <cstddef>
#include <cstdint>

namespace taiga {

class Mesh;

/// The GL side of a Mesh: one vertex array with interleaved position, normal, colour and uv, an index
/// buffer, and the renderer's per-instance attributes (model matrix, tint) bound from a shared buffer.
/// Owned by its Mesh; the renderer calls Sync before each draw.
class GpuMesh {
 public:
  /// Attribute locations shared by every mesh shader.
  static constexpr int kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kModel = 5, kTint = 9;
  /// Floats per instance: a column-major 4x4 model matrix and an RGBA tint.
  static constexpr int kInstanceFloats = 20;

  GpuMesh() = default;
  /// Frees the GL objects when a context is current (a mesh outliving its window leaks nothing worse).
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  /// Uploads the mesh when its version changed since the last upload; `instanceBuffer` is the renderer's
  /// buffer of per-instance data, wired into the vertex array once.
  void Sync(const Mesh& mesh, unsigned instanceBuffer);
  /// Points the per-instance attributes at `buffer`, from float `firstFloat` on.
  void BindInstances(unsigned buffer, size_t firstFloat) const;
  /// Draws `instances` copies with the instance data currently in the instance buffer.
  void Draw(int instances) const;
  int indexCount() const { return indexCount_; }
  /// How many uploads happened (tests check that unchanged meshes are not re-sent).
  int uploadCount() const { return uploads_; }
  /// Bytes of vertex and index data held by every mesh's GL buffers now, the most they held at once, and
  /// how many meshes hold buffers (for the run report).
  static size_t liveBytes() { return liveBytes_; }
  static size_t peakBytes() { return peakBytes_; }
  static int liveMeshes() { return liveMeshes_; }

 private:
  void Create(unsigned instanceBuffer);
  void Upload(const Mesh& mesh);
  void UploadArrays(const Mesh& mesh);

  unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
  int indexCount_ = 0;
  int uploads_ = 0;
  uint64_t version_ = 0;
  size_t bytes_ = 0;  ///< of vertex and index data in this mesh's buffers
  static inline size_t liveBytes_ = 0, peakBytes_ = 0;
  static inline int liveMeshes_ = 0;
};

}  // namespace taiga
