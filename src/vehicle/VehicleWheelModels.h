#pragma once

namespace taiga {

class VdxCarControllerV2;
class WheelCollider;
class Transform;

/// Keeps the visual wheel models on the ground and spinning, and tilts the wheel colliders for camber,
/// every frame while the truck is awake.
class VehicleWheelModels {
 public:
  /// Places model `model` at collider `wheel`'s contact (or hanging at full travel) and turns it by the
  /// accumulated spin `rotation` (degrees) plus this frame's, with the collider's steer.
  static void WheelAlign(VdxCarControllerV2& car, WheelCollider& wheel, Transform& model, float rotation);
  /// The accumulated spin after this frame: rotation + rpm x 6 x frame time (degrees).
  static float WheelRotation(const WheelCollider& wheel, float rotation, float dt);
  /// Leans the collider by up to 2 degrees with its load, outwards on the left side.
  static void WheelCamber(WheelCollider& wheel);
  /// With the diff lock, paired wheels show the same spin.
  static void DiffLockDisplay(VdxCarControllerV2& car);
  /// The whole per-frame pass over the four main and the extra wheels.
  static void Update(VdxCarControllerV2& car, float dt);
};

}  // namespace taiga
