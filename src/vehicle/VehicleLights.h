#pragma once

namespace taiga {

class VdxCarControllerV2;

/// Head, brake and reverse lights of a truck from its inputs, every frame while it is driven; the
/// "Headlights" button (key L unless rebound) switches the headlights.
class VehicleLights {
 public:
  static void Update(VdxCarControllerV2& car, float dt);
  /// A parked truck nobody drives: headlights only when they were left switched on (night levels
  /// switch them on), the tail lights glowing with them, no brake or reverse light.
  static void Parked(VdxCarControllerV2& car);
};

}  // namespace taiga
