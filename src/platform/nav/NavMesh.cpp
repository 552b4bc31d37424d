/*
 * Builds a single-tile navigation mesh from triangles with Recast, or loads one from saved bytes,
 * and answers nearest-point and path queries through Detour. Build runs settings through
 * MakeConfig, RunRecast and MakeDetourData; Load checks the bytes instead. Both end in Adopt,
 * which hands the tile data to the mesh and sets up the query. mesh_ and query_ are set together
 * or both null, so a failed Build or Load leaves an invalid, empty object.
 */
#include "platform/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Log.h"

namespace taiga {
namespace {

constexpr unsigned short kWalkableFlag = 1;  // Detour's default filter skips polygons without flags
constexpr int kMaxVertsPerPoly = 6;

// Owns Recast's intermediate products of one build.
struct RecastBuild {
  rcContext ctx{false};
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* poly = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  // Frees the products on every way out of Build, including a failure halfway through the
  // pipeline. The Detour data is a separate allocation and outlives this.
  ~RecastBuild() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(poly);
    rcFreePolyMeshDetail(detail);
  }
};

rcConfig MakeConfig(const NavMeshSettings& s, const float* bmin, const float* bmax) {
  rcConfig c{};
  const float extent = std::max(bmax[0] - bmin[0], bmax[2] - bmin[2]);
  // The cell grows when the level would need more than maxGridCells along its longer side: 500 m
  // at 1000 cells raises a 0.3 m cell to 0.5 m. The floor of 16 also rules out dividing by zero.
  c.cs = std::max(s.cellSize, extent / float(std::max(s.maxGridCells, 16)));
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  // Recast wants whole cells here, rounded against the agent: with ch 0.25, a height of 1.8
  // becomes 8 cells and a climb of 0.9 becomes 3, so the grid never promises more than the agent
  // can do.
  c.walkableHeight = int(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = int(std::floor(s.agentMaxClimb / c.ch));
  // A grid coarsened for a large level steps a walkable slope by more than the climb in one cell, which
  // would cut every hillside into islands: the climb then covers the largest walkable slope over one cell.
  if (c.cs > s.cellSize)
    c.walkableClimb = std::max(c.walkableClimb, int(std::ceil(c.cs * std::tan(s.agentMaxSlope * 3.14159265f / 180) / c.ch)));
  // Rounding up keeps paths at least the agent's radius from walls.
  c.walkableRadius = int(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = int(s.edgeMaxLength / c.cs);
  c.maxSimplificationError = s.edgeMaxError;
  // Region areas count cells, not square metres, so their real size grows with cs.
  c.minRegionArea = int(s.regionMinSize * s.regionMinSize);
  c.mergeRegionArea = 20 * 20;
  c.maxVertsPerPoly = kMaxVertsPerPoly;
  c.detailSampleDist = c.cs * 6;
  c.detailSampleMaxError = std::max(c.ch, c.cs * 0.5f);  // coarse levels keep coarse height detail
  rcVcopy(c.bmin, bmin);
  rcVcopy(c.bmax, bmax);
  // The grid size depends on the final cs and bounds, so this comes last.
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// Voxelise, filter, and cut into regions, contours and polygons (Recast's single-tile pipeline).
bool RunRecast(RecastBuild& b, const rcConfig& c, const NavGeometry& g) {
  const float* verts = &g.vertices[0].x;
  const int nv = int(g.vertices.size()), nt = int(g.triangles.size() / 3);
  if (!rcCreateHeightfield(&b.ctx, *b.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
  std::vector<unsigned char> areas(size_t(nt), 0);
  rcMarkWalkableTriangles(&b.ctx, c.walkableSlopeAngle, verts, nv, g.triangles.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&b.ctx, verts, nv, g.triangles.data(), areas.data(), nt, *b.solid, c.walkableClimb))
    return false;
  // This pass adds walkable spans, such as kerbs and steps, so it runs first; the ledge and
  // headroom passes then remove those an agent cannot use.
  rcFilterLowHangingWalkableObstacles(&b.ctx, c.walkableClimb, *b.solid);
  rcFilterLedgeSpans(&b.ctx, c.walkableHeight, c.walkableClimb, *b.solid);
  rcFilterWalkableLowHeightSpans(&b.ctx, c.walkableHeight, *b.solid);
  if (!rcBuildCompactHeightfield(&b.ctx, c.walkableHeight, c.walkableClimb, *b.solid, *b.compact)) return false;
  // Shrinking the area by the agent's radius lets later path queries treat the agent as a point.
  // It has to happen before regions are cut from the area.
  if (!rcErodeWalkableArea(&b.ctx, c.walkableRadius, *b.compact)) return false;
  if (!rcBuildDistanceField(&b.ctx, *b.compact)) return false;
  if (!rcBuildRegions(&b.ctx, *b.compact, 0, c.minRegionArea, c.mergeRegionArea)) return false;
  if (!rcBuildContours(&b.ctx, *b.compact, c.maxSimplificationError, c.maxEdgeLen, *b.contours)) return false;
  if (!rcBuildPolyMesh(&b.ctx, *b.contours, c.maxVertsPerPoly, *b.poly)) return false;
  return rcBuildPolyMeshDetail(&b.ctx, *b.poly, *b.compact, c.detailSampleDist, c.detailSampleMaxError, *b.detail);
}

bool MakeDetourData(RecastBuild& b, const rcConfig& c, const NavMeshSettings& s, unsigned char*& data, int& size) {
  rcPolyMesh& p = *b.poly;
  // Recast fills in areas but leaves the flags to the caller. With no flag set, the default filter
  // would reject every polygon and queries would find nothing.
  for (int i = 0; i < p.npolys; ++i) p.flags[i] = p.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
  dtNavMeshCreateParams params{};
  params.verts = p.verts;
  params.vertCount = p.nverts;
  params.polys = p.polys;
  params.polyAreas = p.areas;
  params.polyFlags = p.flags;
  params.polyCount = p.npolys;
  params.nvp = p.nvp;
  params.detailMeshes = b.detail->meshes;
  params.detailVerts = b.detail->verts;
  params.detailVertsCount = b.detail->nverts;
  params.detailTris = b.detail->tris;
  params.detailTriCount = b.detail->ntris;
  // These three are in world units, unlike the cell counts of the same names in the config.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, p.bmin);
  rcVcopy(params.bmax, p.bmax);
  params.cs = c.cs;
  params.ch = c.ch;
  params.buildBvTree = true;
  // A mesh without polygons counts as failure, and data then stays null, leaving the caller
  // nothing to free.
  return p.npolys > 0 && dtCreateNavMeshData(&params, &data, &size);
}

// The byte count a tile's header says its data has, laid out as Detour lays it out; -1 for counts that
// cannot be.
int64_t TileSize(const dtMeshHeader& h) {
  const int counts[] = {h.vertCount, h.polyCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                        h.detailTriCount, h.bvNodeCount, h.offMeshConCount};
  for (int n : counts)
    if (n < 0) return -1;
  // Rounds each section up to a multiple of four bytes, so 13 becomes 16. The sums are 64-bit, so
  // large counts from a header cannot wrap round to a plausible size.
  auto part = [](int64_t bytes) { return (bytes + 3) & ~int64_t(3); };
  return part(sizeof(dtMeshHeader)) + part(int64_t(sizeof(float)) * 3 * h.vertCount) +
         part(int64_t(sizeof(dtPoly)) * h.polyCount) + part(int64_t(sizeof(dtLink)) * h.maxLinkCount) +
         part(int64_t(sizeof(dtPolyDetail)) * h.detailMeshCount) +
         part(int64_t(sizeof(float)) * 3 * h.detailVertCount) + part(int64_t(4) * h.detailTriCount) +
         part(int64_t(sizeof(dtBVNode)) * h.bvNodeCount) +
         part(int64_t(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
}

}  // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() { Clear(); }

void NavMesh::Clear() {
  // The query goes before the mesh it refers to. Both free functions accept null, and resetting
  // the pointers lets Clear run again from the destructor or a later Build.
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
  query_ = nullptr;
  mesh_ = nullptr;
}

bool NavMesh::valid() const { return mesh_ != nullptr; }

// Clears first, so the previous mesh is gone even if this build fails, and pointers taken from it
// earlier, such as those a NavCrowd uses, no longer hold.
bool NavMesh::Build(const NavGeometry& g, const NavMeshSettings& s) {
  Clear();
  settings_ = s;
  if (g.empty()) return false;
  float bmin[3], bmax[3];
  rcCalcBounds(&g.vertices[0].x, int(g.vertices.size()), bmin, bmax);
  // Flat or thin geometry would give Recast an empty grid, which it does not survive: pad by a cell.
  for (int axis : {0, 2}) {
    bmin[axis] -= s.cellSize;
    bmax[axis] += s.cellSize;
  }
  const rcConfig config = MakeConfig(s, bmin, bmax);
  RecastBuild build;
  unsigned char* data = nullptr;
  int size = 0;
  if (!RunRecast(build, config, g) || !MakeDetourData(build, config, s, data, size)) {
    Log::Warning("navigation mesh: no walkable area in the scene geometry");
    return false;
  }
  return Adopt(data, size);
}

// Takes ownership of data, which must come from Detour's allocator. Once init succeeds,
// DT_TILE_FREE_DATA makes the mesh free it, so the later failure path only needs Clear.
bool NavMesh::Adopt(unsigned char* data, int size) {
  mesh_ = dtAllocNavMesh();
  query_ = dtAllocNavMeshQuery();
  if (!mesh_ || !query_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);  // a failed init has not taken the data
    Clear();
    return false;
  }
  // 4096 limits the nodes one search may use; a longer search gives a partial path.
  if (dtStatusFailed(query_->init(mesh_, 4096))) {
    Clear();
    return false;
  }
  return true;
}

// The span points into the live tile and ends with the next Build, Load or destruction. Copy it
// before passing it to Load on the same object, which clears first.
std::span<const uint8_t> NavMesh::data() const {
  if (!mesh_) return {};
  // The cast selects Detour's public const getTile; the non-const overload is private.
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
  if (!tile || !tile->data) return {};
  return {tile->data, size_t(tile->dataSize)};
}

bool NavMesh::Load(std::span<const uint8_t> bytes, const NavMeshSettings& s) {
  Clear();
  settings_ = s;
  // Detour trusts the counts in a tile's header: the bytes must be exactly the size they make.
  if (bytes.size() < sizeof(dtMeshHeader) || bytes.size() > size_t(INT32_MAX)) return false;
  dtMeshHeader header;
  // Copied out because the incoming bytes need not be aligned for the header type.
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION || header.polyCount <= 0 ||
      TileSize(header) != int64_t(bytes.size()))
    return false;
  // Allocated with dtAlloc because the mesh will release it with dtFree; the caller keeps its own
  // bytes.
  auto* data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
  if (!data) return false;
  std::memcpy(data, bytes.data(), bytes.size());
  return Adopt(data, int(bytes.size()));
}

std::optional<Vector3> NavMesh::ClosestPoint(Vector3 point, Vector3 extents) const {
  if (!query_) return std::nullopt;
  dtQueryFilter filter;
  dtPolyRef ref = 0;
  Vector3 nearest;
  // A search that finds nothing still reports success with a zero ref, so both are tested. The
  // extents are half-sizes of the search box.
  if (dtStatusFailed(query_->findNearestPoly(&point.x, &extents.x, &filter, &ref, &nearest.x)) || !ref)
    return std::nullopt;
  return nearest;
}

// Snaps both ends to the mesh, finds a chain of polygons, then pulls it tight into corner points.
// The search writes to the node pool inside query_, so calls on one NavMesh must not overlap
// across threads, even though the method is const.
std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) const {
  if (!query_) return {};
  dtQueryFilter filter;
  const Vector3 extents{2, 4, 2};
  dtPolyRef start = 0, end = 0;
  Vector3 a, b;
  query_->findNearestPoly(&from.x, &extents.x, &filter, &start, &a.x);
  query_->findNearestPoly(&to.x, &extents.x, &filter, &end, &b.x);
  if (!start || !end) return {};
  dtPolyRef polys[256];
  int count = 0;
  // If the end cannot be reached, Detour returns the chain to the polygon nearest to it, so the
  // last corner may lie short of the destination. Chains over 256 polygons are cut off as well.
  query_->findPath(start, end, &a.x, &b.x, &filter, polys, &count, 256);
  if (count == 0) return {};
  std::vector<Vector3> corners(256);
  int n = 0;
  query_->findStraightPath(&a.x, &b.x, polys, count, &corners[0].x, nullptr, nullptr, &n, 256);
  // The buffer is sized for the worst case, then trimmed to the corners written.
  corners.resize(size_t(n));
  return corners;
}

}  // namespace taiga
