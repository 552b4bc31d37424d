#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace taiga {

class TerrainRecipe;

/// The lanes of the map's two-lane roads, for the autopilot to keep to: the middle of a lane lies a
/// quarter of the road's width to one side of its centre line.
class AutopilotLanes {
 public:
  struct Road {
    float width = 0;              ///< m
    std::vector<Vector3> line;    ///< the centre line, points a few metres apart
  };
  static constexpr float kTwoLanes = 7;       ///< m of width from which a road has a lane each way
  static constexpr float kBeside = 1.5f;      ///< m beyond a road's edge a point still counts as on it
  static constexpr float kAlongCos = 0.75f;   ///< cosine: travel within about 40 degrees of the road

  AutopilotLanes() = default;
  explicit AutopilotLanes(std::vector<Road> roads);
  /// The two-lane roads of the map (none when it is not built).
  static AutopilotLanes Of(const TerrainRecipe& map);

  bool empty() const { return roads_.empty(); }
  /// The middle of the lane on the right (`side` 1) or the left (`side` -1) of travel, level with `at`,
  /// of the two-lane road `at` lies on and runs along. False off such roads, or across one (a crossing).
  bool Lane(Vector3 at, Vector3 travel, float side, Vector3& out) const;

 private:
  std::vector<Road> roads_;
};

}  // namespace taiga
