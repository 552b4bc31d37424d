#include "world/map/TerrainRecipe.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Material.h"
#include "platform/render/components/MeshInstances.h"
#include "platform/render/RenderSystem.h"
#include "world/map/FlatMesh.h"
#include "world/map/MapNoise.h"
#include "world/map/MapPath.h"

namespace taiga {

TAIGA_REGISTER(TerrainRecipe)

void TerrainFeature::Reflect(TypeBuilder<TerrainFeature>& t) {
  TAIGA_FIELDS(t, TerrainFeature, name, points, radius, height, sharpness);
}

void TerrainPath::Reflect(TypeBuilder<TerrainPath>& t) {
  TAIGA_FIELDS(t, TerrainPath, name, points, width, shoulder, surface, depth);
}

void TerrainPatch::Reflect(TypeBuilder<TerrainPatch>& t) {
  TAIGA_FIELDS(t, TerrainPatch, name, position, radius, layer, flatten);
}

void TerrainRecipe::Reflect(TypeBuilder<TerrainRecipe>& t) {
  TAIGA_FIELDS(t, TerrainRecipe, seed, baseHeight, noiseHeight, noiseScale, detailHeight, layerNames,
               layerColors, snowHeight, rockSlope, features, roads, rivers, patches, waterDepth, waterColor,
               killZoneComponent, chunkCells, lodDistance, midDistance, drawDistance);
}

namespace {

constexpr float kFar = 200;          // distances are capped here, m
constexpr float kPathSpacing = 4;    // m between resampled path points
constexpr float kBridgeClearance = 0.3f;  // m the road must stand above the ground to need a deck
constexpr float kBridgeMargin = 2.5f;     // m of deck each side beyond the road's width
constexpr float kDeckHalfThickness = 0.35f;  // m: a deck's top stands this over the road's profile
constexpr float kBridgeReach = 30;        // m from a river bank within which a raised road is a bridge
constexpr int kRampPoints = 3;            // path points (4 m apart) over which a road climbs onto a deck
constexpr float kRampMargin = 0.5f;       // m of ramp each side beyond the road's width
constexpr float kMaxRoadGrade = 0.13f;    // rise per metre along a road

float SmoothStep01(float t) {
  t = Mathf::Clamp01(t);
  return t * t * (3 - 2 * t);
}

Color Shade(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// A child object that draws one generated mesh, culled as a whole beyond `maxDistance`.
void AddDrawn(Engine& engine, SceneObject* parent, const std::string& name, const FlatMesh& mesh,
              const std::shared_ptr<Material>& material, float lodDistance, float maxDistance) {
  if (mesh.empty()) return;
  SceneObject* o = engine.CreateObject(name, &parent->transform());
  auto* instances = o->AddComponent<MeshInstances>();
  instances->cellSize = 1e6f;
  instances->lodDistance = lodDistance;
  instances->maxDistance = maxDistance;
  instances->SetModel(std::make_shared<Mesh>(mesh.Build(name)), nullptr, material);
  instances->Add(Matrix4x4::identity());
}

}  // namespace

std::vector<Vector3> TerrainRecipe::RoadLine(const std::string& name) const {
  for (size_t r = 0; r < roads.size() && r < roadPoints_.size(); ++r)
    if (roads[r].name == name) return roadPoints_[r];
  return {};
}

TerrainRecipe* TerrainRecipe::Find() { return Engine::Current().FindObjectOfType<TerrainRecipe>(true); }

int TerrainRecipe::LayerIndex(const std::string& layer) const {
  for (size_t i = 0; i < layerNames.size(); ++i)
    if (layerNames[i] == layer) return int(i);
  return -1;
}

int TerrainRecipe::Sample(float x, float z) const {
  const int ix = std::clamp(int(std::lround((x - origin_.x) / spacing_)), 0, n_ - 1);
  const int iz = std::clamp(int(std::lround((z - origin_.z) / spacing_)), 0, n_ - 1);
  return iz * n_ + ix;
}

float TerrainRecipe::HeightAt(float x, float z) const {
  if (heights_.empty()) return 0;
  const float gx = Mathf::Clamp((x - origin_.x) / spacing_, 0.0f, float(n_ - 1));
  const float gz = Mathf::Clamp((z - origin_.z) / spacing_, 0.0f, float(n_ - 1));
  const int x0 = std::min(int(gx), n_ - 2), z0 = std::min(int(gz), n_ - 2);
  const float fx = gx - float(x0), fz = gz - float(z0);
  auto h = [&](int ix, int iz) { return heights_[size_t(iz) * n_ + ix]; };
  const float a = h(x0, z0) + (h(x0 + 1, z0) - h(x0, z0)) * fx;
  const float b = h(x0, z0 + 1) + (h(x0 + 1, z0 + 1) - h(x0, z0 + 1)) * fx;
  return origin_.y + a + (b - a) * fz;
}

float TerrainRecipe::SlopeAt(float x, float z) const {
  const float d = spacing_;
  const float dx = HeightAt(x + d, z) - HeightAt(x - d, z), dz = HeightAt(x, z + d) - HeightAt(x, z - d);
  return std::hypot(dx, dz) / (2 * d);
}

float TerrainRecipe::RoadDistance(float x, float z) const {
  if (roadStamp_.empty()) return kFar;
  const Stamp& s = roadStamp_[size_t(Sample(x, z))];
  return std::max(0.0f, s.distance - s.halfWidth);
}

float TerrainRecipe::WaterDistance(float x, float z) const {
  if (riverStamp_.empty()) return kFar;
  const Stamp& s = riverStamp_[size_t(Sample(x, z))];
  return std::max(0.0f, s.distance - s.halfWidth);
}

float TerrainRecipe::SurfaceAt(float x, float z) const {
  float top = -Mathf::kInfinity;
  for (const Deck& d : decks_) {
    const float dx = d.b.x - d.a.x, dz = d.b.z - d.a.z, length2 = dx * dx + dz * dz;
    if (length2 < 1e-6f) continue;
    // A metre past either end too: on the outside of a bend there are wedges between two pieces.
    const float reach = 1 / std::sqrt(length2);
    const float t = ((x - d.a.x) * dx + (z - d.a.z) * dz) / length2;
    if (t < -reach || t > 1 + reach) continue;
    const float ox = x - (d.a.x + dx * t), oz = z - (d.a.z + dz * t);
    if (ox * ox + oz * oz <= d.halfWidth * d.halfWidth) top = std::max(top, d.a.y + (d.b.y - d.a.y) * t);
  }
  // A ramp's foot lies under the ground.
  return std::max(top, HeightAt(x, z));
}

bool TerrainRecipe::InPatch(float x, float z, float margin) const {
  for (const TerrainPatch& p : patches)
    if (std::hypot(x - p.position.x, z - p.position.z) < p.radius + margin) return true;
  return false;
}

void TerrainRecipe::OnCreated() {
  TerrainCollider* terrain = GetComponent<TerrainCollider>();
  if (!terrain) {
    Log::Error("TerrainRecipe on '" + object().name + "' needs a TerrainCollider on the same object");
    return;
  }
  origin_ = transform().position();
  size_ = terrain->size;
  n_ = std::max(terrain->resolution, 2);
  spacing_ = size_.x / float(n_ - 1);
  BuildHeights();
  BuildWeights(*terrain);
  BuildDrawnGround();
  BuildRoadsAndWater();
}

// Noise and features, then places levelled, roads cut to their smoothed profile, rivers dug last.
void TerrainRecipe::BuildHeights() {
  heights_.assign(size_t(n_) * n_, 0);
  const uint32_t s = uint32_t(seed);
  for (int iz = 0; iz < n_; ++iz)
    for (int ix = 0; ix < n_; ++ix) {
      const float x = origin_.x + ix * spacing_, z = origin_.z + iz * spacing_;
      float h = baseHeight + noiseHeight * FractalNoise(x / noiseScale, z / noiseScale, s, 4) +
                detailHeight * FractalNoise(x / 40, z / 40, s + 7, 2);
      for (const TerrainFeature& f : features) {
        const float d = MapPath::Distance(x, z, f.points);
        if (d < f.radius) h += f.height * std::pow(SmoothStep01(1 - d / f.radius), 1 / std::max(f.sharpness, 0.1f));
      }
      heights_[size_t(iz) * n_ + ix] = h;
    }
  // Places first, so that the roads through them are cut to their level.
  FlattenPatches();
  // Road profiles: the ground along the road, smoothed; across a river the road keeps a straight line
  // between the banks (that is where bridges go).
  roadPoints_.clear();
  roadProfiles_.clear();
  for (const TerrainPath& road : roads) {
    std::vector<Vector3> pts = MapPath::Resample(road.points, kPathSpacing);
    std::vector<float> profile;
    for (Vector3 p : pts) profile.push_back(HeightAt(p.x, p.z) - origin_.y);
    profile = MapPath::Smooth(MapPath::Smooth(profile, 8), 8);
    std::vector<bool> wet(pts.size(), false);
    for (size_t i = 0; i < pts.size(); ++i)
      for (const TerrainPath& r : rivers)
        if (MapPath::Distance(pts[i].x, pts[i].z, r.points) < r.width * 0.5f + r.shoulder + 12) wet[i] = true;
    for (size_t i = 0; i < pts.size();) {
      if (!wet[i]) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < pts.size() && wet[j]) ++j;
      const float a = profile[i > 0 ? i - 1 : i], b = profile[j < pts.size() ? j : j - 1];
      for (size_t k = i; k < j; ++k) profile[k] = a + (b - a) * float(k - i + 1) / float(j - i + 1);
      i = j;
    }
    // No stretch steeper than the trucks climb loaded with room to spare: cut and fill where the ground is.
    const float rise = kMaxRoadGrade * kPathSpacing;
    for (size_t i = 1; i < profile.size(); ++i) profile[i] = std::clamp(profile[i], profile[i - 1] - rise, profile[i - 1] + rise);
    for (size_t i = profile.size() - 1; i-- > 0;) profile[i] = std::clamp(profile[i], profile[i + 1] - rise, profile[i + 1] + rise);
    roadPoints_.push_back(std::move(pts));
    roadProfiles_.push_back(std::move(profile));
  }
  StampPaths(roads, false, roadStamp_);
  for (size_t i = 0; i < heights_.size(); ++i) {
    const Stamp& st = roadStamp_[i];
    if (st.surface < 0 && st.distance >= kFar) continue;
    const float edge = st.halfWidth + 1.0f, fade = edge + 10.0f;
    const float blend = st.distance <= edge ? 1.0f : 1.0f - SmoothStep01((st.distance - edge) / (fade - edge));
    heights_[i] += (st.profile - heights_[i]) * blend;
  }
  // River beds: the ground along the river, never rising downstream, less the depth.
  riverPoints_.clear();
  waterLevels_.clear();
  std::vector<std::vector<float>> beds;
  for (const TerrainPath& river : rivers) {
    std::vector<Vector3> pts = MapPath::Resample(river.points, kPathSpacing);
    std::vector<float> bed;
    float lowest = 1e9f;
    for (Vector3 p : pts) {
      lowest = std::min(lowest, HeightAt(p.x, p.z) - origin_.y);
      bed.push_back(lowest - river.depth);
    }
    bed = MapPath::Smooth(bed, 3);
    std::vector<float> water;
    for (float b : bed) water.push_back(b + waterDepth);
    riverPoints_.push_back(std::move(pts));
    beds.push_back(bed);
    waterLevels_.push_back(std::move(water));
  }
  // Stamp with the bed as profile.
  std::swap(roadPoints_, riverPoints_);
  std::swap(roadProfiles_, beds);
  StampPaths(rivers, true, riverStamp_);
  std::swap(roadPoints_, riverPoints_);
  std::swap(roadProfiles_, beds);
  for (size_t i = 0; i < heights_.size(); ++i) {
    const Stamp& st = riverStamp_[i];
    if (st.distance >= kFar) continue;
    const float shoulder = st.surface >= 0 ? 14.0f : 14.0f;
    const float blend = st.distance <= st.halfWidth ? 1.0f : 1.0f - SmoothStep01((st.distance - st.halfWidth) / shoulder);
    heights_[i] = std::min(heights_[i], heights_[i] + (st.profile - heights_[i]) * blend);
  }
  float lowest = 1e9f;
  for (float h : heights_) lowest = std::min(lowest, h);
  if (lowest < 0.5f)  // the collider's grid starts at its object's height: keep every sample above it
    for (float& h : heights_) h += 0.5f - lowest;
}

// For every grid sample near a path: the distance to the nearest path's centre line and the path's
// height there (roadPoints_ / roadProfiles_ hold the resampled paths being stamped).
void TerrainRecipe::StampPaths(const std::vector<TerrainPath>& paths, bool river, std::vector<Stamp>& out) {
  out.assign(size_t(n_) * n_, Stamp{});
  for (size_t p = 0; p < paths.size() && p < roadPoints_.size(); ++p) {
    const TerrainPath& path = paths[p];
    const std::vector<Vector3>& pts = roadPoints_[p];
    const std::vector<float>& prof = roadProfiles_[p];
    const int surface = LayerIndex(path.surface);
    const float reach = path.width * 0.5f + path.shoulder + (river ? 16.0f : 12.0f);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vector3 a = pts[i], b = pts[i + 1];
      const int x0 = std::max(0, int((std::min(a.x, b.x) - reach - origin_.x) / spacing_));
      const int x1 = std::min(n_ - 1, int((std::max(a.x, b.x) + reach - origin_.x) / spacing_) + 1);
      const int z0 = std::max(0, int((std::min(a.z, b.z) - reach - origin_.z) / spacing_));
      const int z1 = std::min(n_ - 1, int((std::max(a.z, b.z) + reach - origin_.z) / spacing_) + 1);
      for (int iz = z0; iz <= z1; ++iz)
        for (int ix = x0; ix <= x1; ++ix) {
          float t;
          const float d = MapPath::SegmentDistance(origin_.x + ix * spacing_, origin_.z + iz * spacing_, a, b, t);
          Stamp& s = out[size_t(iz) * n_ + ix];
          if (d - path.width * 0.5f >= s.distance - s.halfWidth) continue;
          s.distance = d;
          s.halfWidth = path.width * 0.5f;
          s.profile = prof[i] + (prof[i + 1] - prof[i]) * t;
          s.surface = surface;
        }
    }
  }
}

void TerrainRecipe::FlattenPatches() {
  for (const TerrainPatch& p : patches) {
    if (!p.flatten) continue;
    float sum = 0;
    int count = 0;
    for (int k = 0; k < 16; ++k) {
      const float a = float(k) / 16 * 2 * Mathf::kPi, r = p.radius * (k % 2 ? 0.3f : 0.7f);
      sum += HeightAt(p.position.x + std::cos(a) * r, p.position.z + std::sin(a) * r) - origin_.y;
      ++count;
    }
    const float level = sum / float(count), outer = p.radius + 14;
    for (int iz = 0; iz < n_; ++iz) {
      const float z = origin_.z + iz * spacing_;
      if (std::abs(z - p.position.z) > outer) continue;
      for (int ix = 0; ix < n_; ++ix) {
        const float x = origin_.x + ix * spacing_;
        const float d = std::hypot(x - p.position.x, z - p.position.z);
        if (d > outer) continue;
        const float blend = d <= p.radius ? 1.0f : 1.0f - SmoothStep01((d - p.radius) / (outer - p.radius));
        float& h = heights_[size_t(iz) * n_ + ix];
        h += (level - h) * blend;
      }
    }
  }
}

void TerrainRecipe::BuildWeights(TerrainCollider& terrain) {
  const int w = n_ - 1, layers = std::max(int(layerNames.size()), 3);
  mapWidth_ = w;
  float top = 0;
  for (float h : heights_) top = std::max(top, h);
  const Vector3 size{size_.x, std::ceil(top + 2), size_.z};
  auto data = std::make_shared<TerrainData>(n_, size, w, w, layers);
  for (int iz = 0; iz < n_; ++iz)
    for (int ix = 0; ix < n_; ++ix) data->SetHeight(ix, iz, heights_[size_t(iz) * n_ + ix] / size.y);
  const int asphalt = 0, grass = 1, sand = 2;
  const int mud = LayerIndex("mud"), snow = LayerIndex("snow"), rock = LayerIndex("rock");
  cellLayer_.assign(size_t(w) * w, grass);
  const uint32_t s = uint32_t(seed);
  for (int cz = 0; cz < w; ++cz)
    for (int cx = 0; cx < w; ++cx) {
      const float x = origin_.x + (cx + 0.5f) * spacing_, z = origin_.z + (cz + 0.5f) * spacing_;
      int layer = grass;
      const float height = HeightAt(x, z) - origin_.y, slope = SlopeAt(x, z);
      const float jitter = FractalNoise(x / 30, z / 30, s + 13, 2);
      if (snow >= 0 && height > snowHeight + jitter * 8) layer = snow;
      if (rock >= 0 && slope > rockSlope + jitter * 0.1f) layer = rock;
      if (WaterDistance(x, z) < 3 + jitter * 2) layer = sand;
      const Stamp& road = roadStamp_[size_t(Sample(x, z))];
      const bool onRoad = road.surface >= 0 && road.distance < road.halfWidth + 0.8f;
      for (const TerrainPatch& p : patches) {
        // A place's ground stops at its roads; mud and snow lie on them too.
        const int pl = LayerIndex(p.layer);
        if (pl < 0 || (onRoad && pl != mud && pl != snow)) continue;
        if (std::hypot(x - p.position.x, z - p.position.z) < p.radius * (0.9f + 0.15f * jitter)) layer = pl;
      }
      if (onRoad && layer != mud && layer != snow) layer = road.surface;
      cellLayer_[size_t(cz) * w + cx] = layer;
      for (int l = 0; l < layers; ++l) data->SetWeight(cx, cz, l, 0);
      const int shares = layer == rock ? asphalt : (layer == mud || layer == snow) ? sand : layer;
      if (shares == layer) {
        data->SetWeight(cx, cz, layer, 1);
      } else {
        data->SetWeight(cx, cz, shares, 0.51f);
        data->SetWeight(cx, cz, layer, 0.49f);
      }
    }
  terrain.size = size;
  terrain.SetData(data);
}

namespace {

// What the drawn ground is made from, shared by the chunks' meshes: they are built from it whenever the
// renderer uploads them, so no chunk keeps its triangles in memory.
struct GroundGrid {
  std::vector<float> heights;  ///< n x n, metres
  std::vector<int> cellLayer;  ///< (n - 1) x (n - 1)
  std::vector<Color> layerColors;
  int n = 0;
  float spacing = 1;
  uint32_t seed = 0;

  // Cells [x0, x0 + per) x [z0, z0 + per) every `step` cells, flat-shaded, in the grid's own space.
  Mesh Build(int x0, int z0, int per, int step, const std::string& name) const {
    const int cells = n - 1;
    auto corner = [&](int ix, int iz) { return Vector3{ix * spacing, heights[size_t(iz) * n + ix], iz * spacing}; };
    auto cellColor = [&](int cx, int cz, float k) {
      const int layer = cellLayer[size_t(std::min(cz, cells - 1)) * cells + std::min(cx, cells - 1)];
      Color c = layer >= 0 && layer < int(layerColors.size()) ? layerColors[size_t(layer)] : Color::white();
      const float x = cx * spacing, z = cz * spacing;
      return Shade(c, k * (0.94f + 0.06f * ValueNoise(x / 9, z / 9, seed + 3)));
    };
    FlatMesh m;
    for (int cz = z0; cz < std::min(z0 + per, cells); cz += step)
      for (int cx = x0; cx < std::min(x0 + per, cells); cx += step) {
        const int cx1 = std::min(cx + step, cells), cz1 = std::min(cz + step, cells);
        const Vector3 a = corner(cx, cz), b = corner(cx1, cz), c = corner(cx1, cz1), d = corner(cx, cz1);
        // Clockwise seen from above: a -> d -> c and a -> c -> b.
        m.Triangle(a, d, c, cellColor(cx, cz, 1.0f));
        m.Triangle(a, c, b, cellColor(cx, cz, 0.97f));
      }
    return m.Build(name);
  }
};

}  // namespace

// Chunks of flat-shaded ground, each with a half-resolution and a coarse copy for the distance.
void TerrainRecipe::BuildDrawnGround() {
  RenderSystem& render = object().engine().System<RenderSystem>();
  Material ground("Ground");
  ground.castShadows = false;  // the hills are gentle; the sun's picture holds what stands on them
  auto material = render.SharedMaterial(ground);
  SceneObject* root = object().engine().CreateObject("Ground", &transform());
  auto grid = std::make_shared<GroundGrid>();
  grid->heights = heights_;
  grid->cellLayer = cellLayer_;
  grid->layerColors = layerColors;
  grid->n = n_;
  grid->spacing = spacing_;
  grid->seed = uint32_t(seed);
  const int cells = n_ - 1, per = std::max(chunkCells, 4);
  for (int z0 = 0; z0 < cells; z0 += per)
    for (int x0 = 0; x0 < cells; x0 += per) {
      auto chunkMesh = [&](int step, const char* name) {
        return std::make_shared<Mesh>(
            Mesh::OnDemand(name, [grid, x0, z0, per, step, name] { return grid->Build(x0, z0, per, step, name); }));
      };
      SceneObject* chunk = object().engine().CreateObject("Chunk", &root->transform());
      auto* instances = chunk->AddComponent<MeshInstances>();
      instances->cellSize = 1e6f;
      instances->lodDistance = lodDistance;
      instances->midDistance = midDistance;
      instances->maxDistance = drawDistance;
      instances->SetModel(chunkMesh(1, "GroundChunk"), chunkMesh(4, "GroundChunkFar"), material);
      instances->SetMiddleMesh(chunkMesh(2, "GroundChunkMid"));
      instances->Add(Matrix4x4::TRS(origin_, Quaternion::identity(), Vector3::one()));
    }
}

// Which segments of road r (between its points i and i + 1) are bridge deck: where the road's profile
// stands over the ground near the river.
std::vector<char> TerrainRecipe::DeckSegments(size_t r) const {
  const std::vector<Vector3>& pts = roadPoints_[r];
  std::vector<char> decks(pts.size() > 1 ? pts.size() - 1 : 0, 0);
  for (size_t i = 0; i < decks.size(); ++i) {
    const Vector3 a = pts[i], b = pts[i + 1];
    const float pa = roadProfiles_[r][i] + origin_.y, pb = roadProfiles_[r][i + 1] + origin_.y;
    const bool deckA = pa > HeightAt(a.x, a.z) + kBridgeClearance, deckB = pb > HeightAt(b.x, b.z) + kBridgeClearance;
    // Only a river is bridged. A road standing a little above the ground elsewhere is one that meets
    // another road's graded bed (a track joining the highway), and a deck there, with its rails, would
    // lie across the other road as a kerb.
    const bool nearRiver = WaterDistance((a.x + b.x) * 0.5f, (a.z + b.z) * 0.5f) < kBridgeReach;
    decks[i] = (deckA || deckB) && nearRiver;
  }
  return decks;
}

// The top of the ramp at each point of road r (minus infinity where there is none). A deck's top stands
// over the road's profile, and the ground at its ends lies up to the clearance below it: from the deck's
// end the ramp falls straight to just under the lowest ground across the road kRampPoints points away,
// so a wheel meets no edge either end.
std::vector<float> TerrainRecipe::RampTops(size_t r, const std::vector<char>& decks) const {
  const std::vector<Vector3>& pts = roadPoints_[r];
  std::vector<float> tops(pts.size(), -Mathf::kInfinity);
  const float half = roads[r].width * 0.5f + kRampMargin;
  auto lowestAcross = [&](size_t k) {
    const size_t j = std::min(k + 1, pts.size() - 1), i = j - 1;
    const Vector3 dir = Vector3{pts[j].x - pts[i].x, 0, pts[j].z - pts[i].z}.normalized(), side{dir.z, 0, -dir.x};
    float lowest = Mathf::kInfinity;
    for (float o = -half; o <= half + 1e-3f; o += half * 0.25f) {
      const Vector3 q = pts[k] + side * o;
      lowest = std::min(lowest, HeightAt(q.x, q.z));
    }
    return lowest - 0.05f;  // under the ground's triangles, which lie within a few cm of the grid's heights
  };
  auto lay = [&](size_t joint, int step) {
    const float top = roadProfiles_[r][joint] + origin_.y + kDeckHalfThickness;
    size_t end = joint;
    for (int n = 0; n < kRampPoints; ++n) {
      const long next = long(end) + step;
      const long segment = step > 0 ? long(end) : next;  // the segment between end and next
      if (next < 0 || size_t(next) >= pts.size() || decks[size_t(segment)]) break;
      end = size_t(next);
    }
    if (end == joint) return;
    const float foot = std::min(lowestAcross(end), top);
    float total = 0;
    for (size_t k = std::min(joint, end); k < std::max(joint, end); ++k)
      total += std::hypot(pts[k + 1].x - pts[k].x, pts[k + 1].z - pts[k].z);
    float along = 0;
    for (size_t k = joint;; k = size_t(long(k) + step)) {
      tops[k] = std::max(tops[k], top + (foot - top) * (total > 0 ? along / total : 1.0f));
      if (k == end) break;
      const size_t n = size_t(long(k) + step);
      along += std::hypot(pts[n].x - pts[k].x, pts[n].z - pts[k].z);
    }
  };
  for (size_t i = 0; i < decks.size(); ++i) {
    if (!decks[i]) continue;
    if (i == 0 || !decks[i - 1]) lay(i, -1);                     // the deck starts at point i
    if (i + 1 == decks.size() || !decks[i + 1]) lay(i + 1, +1);  // and ends at point i + 1
  }
  return tops;
}

// Road surfaces as ribbons on the ground (decks where the road crosses a river), river water, and
// trigger volumes in deep water that end the level.
void TerrainRecipe::BuildRoadsAndWater() {
  Engine& engine = object().engine();
  RenderSystem& render = engine.System<RenderSystem>();
  Material road("Road");
  road.castShadows = false;  // ribbons on the ground; bridge decks are thin
  auto roadMaterial = render.SharedMaterial(road);
  SceneObject* root = engine.CreateObject("Roads", &transform());
  const Color rail{0.45f, 0.42f, 0.38f, 1}, timber{0.36f, 0.27f, 0.18f, 1};
  for (size_t r = 0; r < roads.size() && r < roadPoints_.size(); ++r) {
    const TerrainPath& road = roads[r];
    const std::vector<Vector3>& pts = roadPoints_[r];
    const int surface = LayerIndex(road.surface);
    const bool paved = surface == 0;
    const Color base = surface >= 0 && surface < int(layerColors.size()) ? layerColors[size_t(surface)] : Color::white();
    const float half = road.width * 0.5f;
    FlatMesh ribbon;
    const std::vector<char> decks = DeckSegments(r);
    const std::vector<float> ramps = RampTops(r, decks);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vector3 a = pts[i], b = pts[i + 1];
      Vector3 dir{b.x - a.x, 0, b.z - a.z};
      dir = dir.normalized();
      const Vector3 side{dir.z, 0, -dir.x};  // to the right of the direction of travel
      const float pa = roadProfiles_[r][i] + origin_.y, pb = roadProfiles_[r][i + 1] + origin_.y;
      const bool deck = decks[i] != 0;
      const bool ramp = !deck && ramps[i] > -Mathf::kInfinity && ramps[i + 1] > -Mathf::kInfinity;
      // Across the road: a few strips so the surface follows the ground's camber; on a ramp, its top
      // where it stands above the ground.
      auto at = [&](Vector3 p, float prof, float o, float lift) {
        const Vector3 q = p + side * o;
        float y = deck ? prof + kDeckHalfThickness : std::max(HeightAt(q.x, q.z), prof - 0.3f) + 0.06f;
        if (ramp) y = std::max(y, p == a ? ramps[i] : ramps[i + 1]);
        return Vector3{q.x, y + lift, q.z};
      };
      // A bridge is wider than its road (trucks meet on it, and it must stay passable on the coarse
      // navigation grid of the whole map once the truck's radius is taken off its edges).
      const float w = deck ? half + kBridgeMargin : half;
      const float offsets[] = {-w, -w * 0.5f, 0, w * 0.5f, w};
      for (int k = 0; k < 4; ++k) {
        const Vector3 a0 = at(a, pa, offsets[k], 0), a1 = at(a, pa, offsets[k + 1], 0);
        const Vector3 b0 = at(b, pb, offsets[k], 0), b1 = at(b, pb, offsets[k + 1], 0);
        Color c = deck ? timber : base;
        if (!paved && !deck && (k == 0 || k == 3)) c = Shade(c, 0.82f);  // wheel ruts of a forest track
        ribbon.Facing(a0, b0, b1, c, Vector3::up());
        ribbon.Facing(a0, b1, a1, c, Vector3::up());
      }
      if (paved && !deck && i % 4 < 2) {  // dashed centre line
        const Color white{0.85f, 0.85f, 0.8f, 1};
        const Vector3 m0 = at(a, pa, -0.08f, 0.03f), m1 = at(a, pa, 0.08f, 0.03f);
        const Vector3 m2 = at(b, pb, 0.08f, 0.03f), m3 = at(b, pb, -0.08f, 0.03f);
        ribbon.Facing(m0, m3, m2, white, Vector3::up());
        ribbon.Facing(m0, m2, m1, white, Vector3::up());
      }
      if (ramp) {
        // The approach: a slab whose top climbs from under the ground to the deck's top.
        const float ta = ramps[i], tb = ramps[i + 1], halfRamp = half + kRampMargin;
        decks_.push_back({{a.x, ta, a.z}, {b.x, tb, b.z}, halfRamp});
        SceneObject* slab = engine.CreateObject("BridgeRamp", &root->transform());
        const float length = std::hypot(b.x - a.x, b.z - a.z) + 0.3f;
        const float yaw = std::atan2(dir.x, dir.z) * Mathf::kRad2Deg;
        const float pitch = -std::atan2(tb - ta, length - 0.3f) * Mathf::kRad2Deg;
        slab->transform().SetPositionAndRotation({(a.x + b.x) * 0.5f, (ta + tb) * 0.5f - kDeckHalfThickness, (a.z + b.z) * 0.5f},
                                                 Quaternion::Euler(pitch, yaw, 0));
        auto* box = slab->AddComponent<BoxCollider>();
        box->size = {2 * halfRamp, 2 * kDeckHalfThickness, length};
        box->SetSharedMaterial(PhysicMaterial::Named(paved ? "Asphalt" : "Sand"));
      }
      if (deck) {
        // The deck: a solid slab under the ribbon, rails on both sides, a pier at every other point.
        decks_.push_back({{a.x, pa + kDeckHalfThickness, a.z}, {b.x, pb + kDeckHalfThickness, b.z}, half + kBridgeMargin});
        SceneObject* slab = engine.CreateObject("BridgeDeck", &root->transform());
        const Vector3 mid{(a.x + b.x) * 0.5f, (pa + pb) * 0.5f, (a.z + b.z) * 0.5f};
        const float length = std::hypot(b.x - a.x, b.z - a.z) + 0.3f;
        const float yaw = std::atan2(dir.x, dir.z) * Mathf::kRad2Deg;
        const float pitch = -std::atan2(pb - pa, length) * Mathf::kRad2Deg;
        slab->transform().SetPositionAndRotation(mid, Quaternion::Euler(pitch, yaw, 0));
        auto* box = slab->AddComponent<BoxCollider>();
        box->size = {2 * (half + kBridgeMargin) + 0.6f, 2 * kDeckHalfThickness, length};
        box->SetSharedMaterial(PhysicMaterial::Named("Asphalt"));
        for (float s : {-1.0f, 1.0f}) {
          const float edge = half + kBridgeMargin + 0.25f;
          const Vector3 ra = a + side * (s * edge), rb = b + side * (s * edge);
          ribbon.Facing(Vector3{ra.x, pa + 1.3f, ra.z}, Vector3{rb.x, pb + 1.3f, rb.z}, Vector3{rb.x, pb + 0.35f, rb.z}, rail, side * s);
          ribbon.Facing(Vector3{ra.x, pa + 1.3f, ra.z}, Vector3{rb.x, pb + 0.35f, rb.z}, Vector3{ra.x, pa + 0.35f, ra.z}, rail, side * s);
          ribbon.Facing(Vector3{ra.x, pa + 1.3f, ra.z}, Vector3{rb.x, pb + 0.35f, rb.z}, Vector3{rb.x, pb + 1.3f, rb.z}, rail, -side * s);
          ribbon.Facing(Vector3{ra.x, pa + 1.3f, ra.z}, Vector3{ra.x, pa + 0.35f, ra.z}, Vector3{rb.x, pb + 0.35f, rb.z}, rail, -side * s);
          auto* railBox = slab->AddComponent<BoxCollider>();
          railBox->center = {s * edge, 0.8f, 0};
          railBox->size = {0.3f, 1.0f, length};
        }
        if (i % 2 == 0) {
          const float ground = HeightAt(a.x, a.z);
          if (pa - ground > 1.0f) ribbon.Prism(Vector3{a.x, ground - 1, a.z}, 0.7f, 0.6f, pa - ground + 0.7f, 6, rail);
        }
      }
      if (i % 48 == 47 || i + 2 == pts.size()) {
        // Pieces of about 200 m, so that what is behind the camera is culled.
        AddDrawn(engine, root, road.name.empty() ? "Road" : road.name, ribbon, roadMaterial, 1e6f, drawDistance);
        ribbon = FlatMesh();
      }
    }
  }
  // Water: a flat ribbon at the water level, and the deep middle as kill zones.
  Material water("Water");
  water.castShadows = false;
  auto waterMaterial = render.SharedMaterial(water);
  const TypeInfo* killType = ComponentRegistry::Get().Find(killZoneComponent);
  for (size_t r = 0; r < rivers.size() && r < riverPoints_.size(); ++r) {
    const std::vector<Vector3>& pts = riverPoints_[r];
    const float half = rivers[r].width * 0.5f + 6;
    FlatMesh water;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vector3 a = pts[i], b = pts[i + 1];
      const Vector3 dir = Vector3{b.x - a.x, 0, b.z - a.z}.normalized();
      const Vector3 side{dir.z, 0, -dir.x};
      const float wa = waterLevels_[r][i] + origin_.y, wb = waterLevels_[r][i + 1] + origin_.y;
      const Vector3 a0 = a - side * half, a1 = a + side * half, b0 = b - side * half, b1 = b + side * half;
      const Color c = Shade(waterColor, 0.96f + 0.04f * float(i % 3));
      water.Facing({a0.x, wa, a0.z}, {b0.x, wb, b0.z}, {b1.x, wb, b1.z}, c, Vector3::up());
      water.Facing({a0.x, wa, a0.z}, {b1.x, wb, b1.z}, {a1.x, wa, a1.z}, c, Vector3::up());
      // Deep water ends the level, except under the bridges: a truck must be able to plan across them.
      bool bridged = false;
      for (size_t k = i; k <= i + 4 && k < pts.size(); ++k) bridged = bridged || RoadDistance(pts[k].x, pts[k].z) < kBridgeMargin + 8;
      if (killType && !bridged && i % 4 == 0 && i + 4 < pts.size()) {
        const Vector3 e = pts[i + 4];
        SceneObject* zone = engine.CreateObject("DeepWater", &root->transform());
        const float length = std::hypot(e.x - a.x, e.z - a.z);
        const float bed = waterLevels_[r][i] - waterDepth + origin_.y;
        zone->transform().SetPositionAndRotation({(a.x + e.x) * 0.5f, bed + (waterDepth - 1.2f) * 0.5f, (a.z + e.z) * 0.5f},
                                                 Quaternion::Euler(0, std::atan2(e.x - a.x, e.z - a.z) * Mathf::kRad2Deg, 0));
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {rivers[r].width * 0.8f, std::max(waterDepth - 1.2f, 0.5f), length + 1};
        zone->AddComponent(*killType);
      }
    }
    AddDrawn(engine, root, "Water", water, waterMaterial, 1e6f, drawDistance);
  }
}

}  // namespace taiga
