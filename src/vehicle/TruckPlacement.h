#pragma once

#include <optional>

#include "platform/engine/Api.h"

namespace taiga {

class VdxCarControllerV2;

/// Moves a truck by hand (tuning, bug reports, tests): onto the ground at a point of the scene, at rest,
/// with a coupled trailer brought along behind it.
class TruckPlacement {
 public:
  /// The truck the player drives: a controlled truck tagged "Player" (the autopilot may be driving it), else
  /// any controlled truck no AI drives.
  static VdxCarControllerV2* PlayerTruck(Engine& engine);
  /// Puts `car` with its wheels on the ground under (x, z), heading `yaw` degrees (absent: its own
  /// heading), at rest. False when no ground lies under the point.
  static bool PlaceOnGround(VdxCarControllerV2& car, float x, float z, std::optional<float> yaw);
  /// Puts `car` at `position` / `rotation` at rest: no velocity and no spin, on the body and on the
  /// trailer coupled to it, which keeps its place behind the truck.
  static void Teleport(VdxCarControllerV2& car, Vector3 position, Quaternion rotation);
};

}  // namespace taiga
