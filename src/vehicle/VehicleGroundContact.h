#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "vehicle/VehicleEnums.h"

namespace taiga {

class VdxCarControllerV2;
class ParticleSystem;
class LevelState;
struct WheelHit;

/// The ground surface under the truck (asphalt, grass, sand), the per-wheel slip particles and the mud
/// spray with its sounds and the dirt overlay. The surface comes from the rear-left wheel: asphalt, unless
/// the truck reads the terrain's layer weights (UseTerrainSplatMapForGroundPhysics) and that wheel stands
/// on the terrain's physic material.
class VehicleGroundContact {
 public:
  /// Decides `_groundMaterial` from the rear-left wheel's ground and runs the skid loop with that
  /// surface's clip, every frame; nothing while the truck sleeps.
  static void GroundPhysicsMaterial(VdxCarControllerV2& car);
  /// The surface a grounded wheel with contact `hit` at world point `wheelPosition` stands on.
  static GroundMaterial SurfaceOf(const VdxCarControllerV2& car, const WheelHit& hit, Vector3 wheelPosition);
  /// The surface of terrain layer weights `mix` (one per layer): the first of asphalt, grass, sand whose
  /// layer weighs more than one half, else asphalt.
  static GroundMaterial SurfaceOfMix(const VdxCarControllerV2& car, const std::vector<float>& mix);
  /// Creates one idle slip particle instance per wheel from each template, on the first frame.
  static void SmokeInit(VdxCarControllerV2& car);
  /// The mud spray (exhaustGas from index 1), the mud sound and the dirt splash, every physics step.
  static void SmokeWeedEveryday(VdxCarControllerV2& car);
  /// Whether `system` is playing with its emission on.
  static bool IsEmitting(const ParticleSystem& system);

 private:
  static void MudSpray(VdxCarControllerV2& car, ParticleSystem& spray, LevelState& level);
  static void DirtSplash(LevelState& level);
};

}  // namespace taiga
