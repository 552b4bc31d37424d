#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace taiga {

class Engine;
class NavMesh;

/// Plans the autopilot's drives on a navigation mesh of its own, cut for a truck: the scene's static
/// solid colliders (as the agents' mesh has them) plus every kill zone (GameOver, LoseTrigger) as a tall
/// block with a margin, so no plan leads through a swamp. Built once, when the planner is made.
class AutopilotPlanner {
 public:
  /// m of clearance a truck keeps from walls and kill zones.
  static constexpr float kTruckRadius = 1.8f;
  static constexpr float kKillZoneMargin = 3;

  explicit AutopilotPlanner(Engine& engine);
  ~AutopilotPlanner();

  /// Corners from `from` to the reachable point nearest `to`. Without a mesh, or when either end is
  /// far off it, the straight line from `from` to `to`.
  std::vector<Vector3> Plan(Vector3 from, Vector3 to) const;
  bool hasMesh() const;

 private:
  std::unique_ptr<NavMesh> mesh_;
};

}  // namespace taiga
