#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace taiga {

/// A planned drive: the corners of a path over the ground and the truck's progress along it. Distances
/// are measured over the ground plane (x and z); heights are carried but not measured.
class AutopilotRoute {
 public:
  /// Replaces the route; progress starts at its first point.
  void Set(std::vector<Vector3> corners);
  void Clear() { Set({}); }
  bool empty() const { return corners_.size() < 2; }
  const std::vector<Vector3>& corners() const { return corners_; }
  /// The whole length, m.
  float length() const;
  /// The last corner (the goal); the zero vector for an empty route.
  Vector3 goal() const;

  /// Moves the progress to the point of the route nearest to `position`, searching forward from the
  /// current segment (a route that loops back on itself is not skipped). Returns the horizontal distance
  /// from `position` to the route.
  float Track(Vector3 position);
  /// The route's point `distance` m ahead of the tracked progress (the goal at most).
  Vector3 PointAhead(float distance) const;
  /// Length left from the tracked progress to the goal, m.
  float remaining() const;
  /// The highest speed (m/s) the truck may have now so that, braking at `brakeDecel` (m/s^2), it is slow
  /// enough for every corner within `range` m ahead; a corner turning by angle a between legs of
  /// length l is taken on an arc of radius min(l/2, 12) / tan(a/2) at `lateralAccel` (m/s^2).
  float SpeedLimit(float lateralAccel, float brakeDecel, float range) const;

 private:
  std::vector<Vector3> corners_;
  int segment_ = 0;   ///< the leg from corner segment_ to segment_ + 1
  float along_ = 0;   ///< m along that leg
};

}  // namespace taiga
