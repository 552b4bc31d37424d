#pragma once

#include <memory>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/nav/NavGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace taiga {

/// How the navigation mesh is cut from the geometry (metres and degrees).
struct NavMeshSettings {
  float cellSize = 0.3f;        ///< horizontal voxel size; raised for large scenes (see maxGridCells)
  int maxGridCells = 640;       ///< voxels a side at most: a 1 km level gets 1.6 m cells and builds in ~1 s
  float cellHeight = 0.2f;      ///< vertical voxel size
  float agentHeight = 2.0f;
  float agentRadius = 0.5f;
  float agentMaxClimb = 0.4f;   ///< step height
  float agentMaxSlope = 45;     ///< degrees
  float regionMinSize = 8;      ///< cells; smaller islands are dropped
  float edgeMaxLength = 12;
  float edgeMaxError = 1.3f;
};

/// A navigation mesh built with Recast from world triangles, and path queries over it (Detour). Every
/// walkable polygon carries flag 1 so the default query filter accepts it.
class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// Replaces the mesh; false (and an empty mesh) when the geometry gives no walkable area.
  bool Build(const NavGeometry& geometry, const NavMeshSettings& settings = {});
  bool valid() const;
  /// The built mesh as bytes (empty when there is none): what Load takes back.
  std::span<const uint8_t> data() const;
  /// Replaces the mesh with one saved by data(), built with `settings`; false (and an empty mesh) when the
  /// bytes are not a whole mesh.
  bool Load(std::span<const uint8_t> bytes, const NavMeshSettings& settings);
  const NavMeshSettings& settings() const { return settings_; }
  /// Nearest point on the mesh within `searchExtents` (half sizes) of a point.
  std::optional<Vector3> ClosestPoint(Vector3 point, Vector3 searchExtents = {2, 4, 2}) const;
  /// Straight-line corners of the shortest path, start and end included; empty when there is none.
  std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

  /// For NavCrowd.
  dtNavMesh* detourMesh() const { return mesh_; }
  dtNavMeshQuery* detourQuery() const { return query_; }

 private:
  void Clear();
  bool Adopt(unsigned char* data, int size);  ///< takes Detour-allocated tile data

  NavMeshSettings settings_;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
};

}  // namespace taiga
