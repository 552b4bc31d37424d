/*
 * Finds the middle of a truck's lane by measuring its position against the legs of the roads kept
 * at construction. Roads that are too narrow or have under two points are dropped there, so Lane
 * sees only roads with at least one leg. Of those legs it takes the nearest that is close enough
 * and runs roughly along the travel.
 */
#include "progression/autopilot/AutopilotLanes.h"

#include <cmath>

#include "world/map/TerrainRecipe.h"

namespace taiga {

AutopilotLanes::AutopilotLanes(std::vector<Road> roads) {
  for (Road& r : roads)
    if (r.width >= kTwoLanes && r.line.size() >= 2) roads_.push_back(std::move(r));
}

AutopilotLanes AutopilotLanes::Of(const TerrainRecipe& map) {
  std::vector<Road> roads;
  for (const TerrainPath& path : map.roads) roads.push_back({path.width, map.RoadLine(path.name)});
  return AutopilotLanes(std::move(roads));
}

bool AutopilotLanes::Lane(Vector3 at, Vector3 travel, float side, Vector3& out) const {
  travel.y = 0;
  if (travel.sqrMagnitude() < 1e-6f) return false;
  travel = travel.normalized();
  float best = Mathf::kInfinity;
  for (const Road& road : roads_)
    for (size_t i = 0; i + 1 < road.line.size(); ++i) {
      const Vector3 a = road.line[i], b = road.line[i + 1];
      Vector3 dir(b.x - a.x, 0, b.z - a.z);
      const float length = dir.magnitude();
      if (length < 1e-4f) continue;
      dir = dir / length;
      // Metres along the leg, held to its ends, so beyond a corner the distance is taken to the
      // corner itself.
      const float t = Mathf::Clamp((at.x - a.x) * dir.x + (at.z - a.z) * dir.z, 0.0f, length);
      const Vector3 centre(a.x + dir.x * t, at.y, a.z + dir.z * t);
      const float off = Vector3(at.x - centre.x, 0, at.z - centre.z).magnitude();
      const float along = Vector3::Dot(dir, travel);
      if (off >= best || off > road.width * 0.5f + kBeside || std::abs(along) < kAlongCos) continue;
      const Vector3 forward = along > 0 ? dir : -dir;
      const Vector3 right(forward.z, 0, -forward.x);
      best = off;
      // On a road 8 m wide, side 1 gives a point 2 m right of the centre line. Without a matching
      // leg `out` stays untouched.
      out = centre + right * (side * road.width * 0.25f);
    }
  return best < Mathf::kInfinity;
}

}  // namespace taiga
