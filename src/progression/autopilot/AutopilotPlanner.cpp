/*
 * Builds a truck-sized navigation mesh once and answers route requests from it. The constructor
 * collects the scene's geometry, adds the kill zones as solid blocks and only then builds, because
 * zones added later would not be in the mesh. Plan snaps both ends to that mesh and falls back to
 * a straight line whenever a step yields nothing usable.
 */
#include "progression/autopilot/AutopilotPlanner.h"

#include "platform/engine/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/Collider.h"
#include "progression/level/GameOver.h"
#include "progression/level/LoseTrigger.h"

namespace taiga {
namespace {

constexpr float kKillZoneHeight = 8;        ///< m: a block no truck climbs
const Vector3 kSnapExtents{12, 12, 12};     ///< half sizes searched for the mesh near a path's ends

void AddKillZone(NavGeometry& g, const Collider& c) {
  const Transform& t = c.transform();
  const ColliderGeometry s = c.Shape(t.lossyScale());
  // Shapes other than a box are covered by a square block as wide as their diameter; the height is
  // replaced below in either case.
  Vector3 size = s.type == ShapeType::Box ? s.size : Vector3::one() * (2 * s.radius);
  // The margin counts twice because the size spans both sides: a zone 10 m wide blocks 16 m.
  size.x += 2 * AutopilotPlanner::kKillZoneMargin;
  size.z += 2 * AutopilotPlanner::kKillZoneMargin;
  size.y = kKillZoneHeight;
  const Vector3 center = t.position() + t.rotation() * Vector3::Scale(c.ShapeCenter(), t.lossyScale());
  g.AddBox({center.x, center.y - 1, center.z}, size, t.rotation());
}

template <class Zone>
void AddKillZones(NavGeometry& g, Engine& engine) {
  for (Zone* zone : engine.FindObjectsOfType<Zone>())
    for (Collider* c : zone->object().template GetComponents<Collider>())
      if (c->enabled()) AddKillZone(g, *c);
}

}  // namespace

AutopilotPlanner::AutopilotPlanner(Engine& engine) : mesh_(std::make_unique<NavMesh>()) {
  NavGeometry geometry = engine.System<NavSystem>().CollectGeometry();
  AddKillZones<GameOver>(geometry, engine);
  AddKillZones<LoseTrigger>(geometry, engine);
  NavMeshSettings settings;
  settings.agentRadius = kTruckRadius;
  settings.agentHeight = 2.5f;
  settings.agentMaxClimb = 0.5f;
  settings.agentMaxSlope = 30;
  if (!geometry.empty()) NavMeshCache::Build(*mesh_, geometry, settings, "truck routes");
}

// Defined here, where NavMesh is a complete type, as the unique_ptr needs to delete it.
AutopilotPlanner::~AutopilotPlanner() = default;

bool AutopilotPlanner::hasMesh() const { return mesh_->valid(); }

std::vector<Vector3> AutopilotPlanner::Plan(Vector3 from, Vector3 to) const {
  if (mesh_->valid()) {
    const auto a = mesh_->ClosestPoint(from, kSnapExtents);
    const auto b = mesh_->ClosestPoint(to, kSnapExtents);
    if (a && b) {
      std::vector<Vector3> path = mesh_->FindPath(*a, *b);
      if (path.size() >= 2) {
        // Drive from where the truck is, and on to the target itself when it lies just off the mesh.
        path.front() = from;
        // A path ending 12 m or more from the target keeps its own last corner, so no straight leg
        // is added across ground the mesh does not cover.
        if (Vector3::Distance(path.back(), to) < kSnapExtents.x) path.push_back(to);
        return path;
      }
    }
  }
  return {from, to};
}

}  // namespace taiga
