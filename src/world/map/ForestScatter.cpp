/*
 * Scatters model copies over the terrain from seeded rules. OnCreated needs the recipe's finished
 * ground, then takes the rules in order: one child object per model variant holds the instances,
 * and the rule's own random stream proposes places that must pass the clump, edge, road, water,
 * patch, slope and height tests. Accepted copies become instance matrices; those near a road can
 * also add a trunk to one shape shared by the rules, which ends as a single collider.
 */
#include "world/map/ForestScatter.h"

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/components/MeshInstances.h"
#include "platform/render/RenderSystem.h"
#include "world/map/MapNoise.h"
#include "world/map/TerrainRecipe.h"
#include "world/map/TreeModels.h"

namespace taiga {

TAIGA_REGISTER(ForestScatter)

void ScatterRule::Reflect(TypeBuilder<ScatterRule>& t) {
  TAIGA_FIELDS(t, ScatterRule, model, count, seed, center, radius, minRoadDistance, minWaterDistance,
               placeMargin, maxSlope, minHeight, maxHeight, clumping, scaleMin, scaleMax, collideWithin,
               drawDistance, lodDistance);
}

void ForestScatter::Reflect(TypeBuilder<ForestScatter>& t) { TAIGA_FIELDS(t, ForestScatter, rules); }

namespace {

// A square prism around a trunk, for the static collider (sides only: trucks hit it from the side).
void AddTrunk(MeshShape& shape, Vector3 foot, float radius, float height) {
  // The shape grows with every trunk, so this trunk's indices start after the vertices already
  // there.
  const int base = int(shape.vertices.size());
  // The lower ring comes first, half a metre under the foot, so that sloping ground leaves no gap
  // below the trunk.
  for (float y : {-0.5f, height})
    for (int k = 0; k < 4; ++k) {
      // The half step puts the corners at 45, 135, 225 and 315 degrees; the flat sides then face
      // along x and z, at about 0.71 of the radius from the axis.
      const float a = (float(k) + 0.5f) * Mathf::kPi * 0.5f;
      shape.vertices.push_back(foot + Vector3{std::cos(a) * radius, y, std::sin(a) * radius});
    }
  for (int k = 0; k < 4; ++k) {
    // b wraps round to the first corner at k = 3, and the upper ring lies four indices above the
    // lower.
    const int a = base + k, b = base + (k + 1) % 4, c = a + 4, d = b + 4;
    shape.triangles.insert(shape.triangles.end(), {a, c, b, b, c, d});
  }
}

}  // namespace

void ForestScatter::OnCreated() {
  TerrainRecipe* ground = TerrainRecipe::Find();
  if (!ground || !ground->built()) {
    Log::Error("ForestScatter on '" + object().name + "' needs a built TerrainRecipe earlier in the scene");
    return;
  }
  Engine& engine = object().engine();
  RenderSystem& render = engine.System<RenderSystem>();
  auto material = render.SharedMaterial(Material("Foliage"));
  auto solid = std::make_shared<MeshShape>();
  const Vector3 lo = ground->transform().position();
  placed_ = 0;
  for (const ScatterRule& rule : rules) {
    if (!TreeModels::Known(rule.model)) {
      Log::Error("ForestScatter '" + object().name + "': unknown model '" + rule.model + "'");
      continue;
    }
    MeshInstances* kinds[TreeModels::kVariants];
    for (int v = 0; v < TreeModels::kVariants; ++v) {
      SceneObject* o = engine.CreateObject(rule.model, &transform());
      kinds[v] = o->AddComponent<MeshInstances>();
      kinds[v]->lodDistance = rule.lodDistance;
      kinds[v]->maxDistance = rule.drawDistance;
      FlatMesh far = TreeModels::Far(rule.model, v);
      kinds[v]->SetModel(std::make_shared<Mesh>(TreeModels::Near(rule.model, v).Build(rule.model)),
                         far.empty() ? nullptr : std::make_shared<Mesh>(far.Build(rule.model + "Far")), material);
    }
    // Each rule has its own generator: adding or changing one rule leaves the others' candidates
    // where they were.
    MapRandom random(uint64_t(rule.seed) * 7919 + 17);
    const float extent = 2048;  // the whole map when the rule has no radius (clamped to the ground below)
    for (int i = 0; i < rule.count; ++i) {
      float x, z;
      if (rule.radius > 0) {
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, inside which lies a quarter of the area.
        const float a = random.Range(0, 2 * Mathf::kPi), r = rule.radius * std::sqrt(random.Value());
        x = rule.center.x + std::cos(a) * r;
        z = rule.center.z + std::sin(a) * r;
      } else {
        x = random.Range(-extent * 0.5f, extent * 0.5f);
        z = random.Range(-extent * 0.5f, extent * 0.5f);
      }
      // Draw the remaining numbers before any test so that one rule's copies do not shift another's.
      const float yaw = random.Range(0, 360), tilt = random.Range(-3, 3), scale = random.Range(rule.scaleMin, rule.scaleMax);
      const int variant = int(random.Value() * TreeModels::kVariants) % TreeModels::kVariants;
      const float clumpTest = random.Value();
      const float density = 0.5f + 0.5f * FractalNoise(x / 70, z / 70, uint32_t(rule.seed) + 5, 3);
      // Drops a share of the candidates, more where the noise is low: clumping 0.5 at density 0.25
      // gives 0.5 * 0.75 * 1.6 = 0.6, so about six in ten go. With clumping 0 none are dropped
      // here.
      if (clumpTest < rule.clumping * (1 - density) * 1.6f) continue;
      if (x < lo.x + 4 || z < lo.z + 4 || x > lo.x + extent - 4 || z > lo.z + extent - 4) continue;
      const float roadDistance = ground->RoadDistance(x, z);
      if (roadDistance < rule.minRoadDistance || ground->WaterDistance(x, z) < rule.minWaterDistance) continue;
      if (ground->InPatch(x, z, rule.placeMargin)) continue;
      if (ground->SlopeAt(x, z) > rule.maxSlope) continue;
      const float y = ground->HeightAt(x, z);
      // HeightAt includes the ground object's own height, so these limits are world heights.
      if (y < rule.minHeight || y > rule.maxHeight) continue;
      const Vector3 foot{x, y, z};
      kinds[variant]->Add(Matrix4x4::TRS(foot, Quaternion::Euler(tilt, yaw, tilt * 0.5f), Vector3::one() * scale));
      ++placed_;
      if (rule.collideWithin > 0 && roadDistance < rule.collideWithin && TreeModels::TrunkRadius(rule.model) > 0)
        AddTrunk(*solid, foot, TreeModels::TrunkRadius(rule.model) * scale, TreeModels::TrunkHeight(rule.model));
    }
  }
  if (!solid->triangles.empty()) {
    SceneObject* o = engine.CreateObject("Trunks", &transform());
    o->AddComponent<MeshCollider>()->SetMesh(solid);
  }
}

}  // namespace taiga
