#pragma once

namespace taiga {

class VdxCarControllerV2;

/// The ground surface under the truck (asphalt, grass, sand), the wheel-slip particles and the mud spray.
class VehicleGroundContact {
 public:
  /// Decides `_groundMaterial` from the rear-left wheel's ground and sets the skid clip, every frame.
  static void GroundPhysicsMaterial(VdxCarControllerV2& car);
  /// Creates the per-wheel slip particles, on the first frame.
  static void SmokeInit(VdxCarControllerV2& car);
  /// The mud spray, every physics step.
  static void SmokeWeedEveryday(VdxCarControllerV2& car);
};

}  // namespace taiga
