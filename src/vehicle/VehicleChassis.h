#pragma once

namespace taiga {

class VdxCarControllerV2;

/// Keeps the body's centre of mass on the COM marker and leans the chassis model with pitch and yaw rate,
/// every frame when the truck has a chassis model.
class VehicleChassis {
 public:
  static void Update(VdxCarControllerV2& car, float dt);
};

}  // namespace taiga
