#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace taiga {

class GpuMesh;

/// A triangle mesh with readable and writable CPU arrays. Every setter bumps `version()`, and the renderer
/// uploads a mesh to the GPU only when its version changed since the last upload, so code that rewrites
/// vertices every frame (deformation, skidmarks) pays one upload per changed frame and nothing otherwise.
/// Triangles wind clockwise seen from the front (left-handed space).
class Mesh {
 public:
  std::string name;  ///< for logs and the inspector

  Mesh();
  ~Mesh();
  /// Copies the CPU arrays only; the copy gets its own GPU buffers on first draw.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  Mesh(Mesh&& other) noexcept;
  Mesh& operator=(Mesh&& other) noexcept;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Color>& colors() const { return colors_; }     ///< empty means white
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Vector4>& tangents() const { return tangents_; }
  const std::vector<int>& triangles() const { return triangles_; }  ///< three indices per triangle

  /// Replaces the positions (metres, mesh space). Bounds are not recalculated (call RecalculateBounds).
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);
  /// Per-vertex colour with alpha (skidmarks fade through it); empty for white.
  void SetColors(std::vector<Color> colors);
  void SetUV(std::vector<Vector2> uv);
  void SetTangents(std::vector<Vector4> tangents);
  /// Replaces the index list and recalculates the bounds. Indices outside the vertex array are dropped
  /// with their triangle when the mesh is drawn, never read out of range.
  void SetTriangles(std::vector<int> triangles);
  /// Removes all arrays (and an on-demand mesh's way of making them).
  void Clear();

  int vertexCount() const { return int(vertices_.size()); }
  int triangleCount() const { return int(triangles_.size() / 3); }
  /// Area-weighted smooth normals from the triangles (vertices are not welded).
  void RecalculateNormals();
  /// Axis-aligned bounds of the vertices (zero box for an empty mesh).
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  /// Counter bumped by every change of the arrays.
  uint64_t version() const { return version_; }

  /// A mesh that keeps no arrays: `build` makes them, once here for the bounds and again whenever the
  /// renderer uploads the mesh, and they are dropped after each use. For large meshes that never change
  /// and are read by nothing but the renderer (the ground), whose GPU copy is all that needs to stay.
  static Mesh OnDemand(std::string name, std::function<Mesh()> build);
  bool isOnDemand() const { return static_cast<bool>(build_); }
  /// The arrays the renderer uploads: this mesh's own, or a fresh build of an on-demand mesh.
  Mesh Built() const;

  /// The mesh's GPU buffers, created on first use. Only the renderer calls this, with a current GL context.
  GpuMesh& Gpu() const;
  /// Frees the GPU buffers (with a current GL context); the next draw uploads the mesh again.
  void ReleaseGpu() const;
  /// Whether the mesh has GPU buffers (made on its first draw, gone after ReleaseGpu).
  bool hasGpu() const { return gpu_ != nullptr; }

 private:
  void Touch() { ++version_; }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<Vector4> tangents_;
  std::vector<int> triangles_;
  Bounds bounds_;
  uint64_t version_ = 1;
  std::function<Mesh()> build_;  ///< set for an on-demand mesh
  mutable std::unique_ptr<GpuMesh> gpu_;
};

}  // namespace taiga
