#pragma once

namespace taiga {

class VdxCarControllerV2;

/// Pushes the truck's engine speed, road speed, gear and lamp states into the scene's dashboard inputs and
/// turns the needles, every frame while the truck is driven.
class VehicleDashboardFeed {
 public:
  static void Update(VdxCarControllerV2& car, float dt);
  /// The gear the dashboard shows: -1 while the front-left wheel turns backwards at 10 rpm or more, else
  /// the current gear.
  static int ShownGear(const VdxCarControllerV2& car);
};

}  // namespace taiga
