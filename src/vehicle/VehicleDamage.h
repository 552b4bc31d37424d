#pragma once

namespace taiga {

class VdxCarControllerV2;
struct Collision;

/// Collision damage and the roll-over check of a truck.
class VehicleDamage {
 public:
  /// Collects the deformable meshes and their undamaged vertices, on the first frame.
  static void DamageInit(VdxCarControllerV2& car);
  /// The slow repair of dents, every frame.
  static void Damage(VdxCarControllerV2& car);
  /// Counts the time the truck lies rolled over at low speed, every frame while driven.
  static void ResetCar(VdxCarControllerV2& car);
  /// Crash sound, sparkles and dents of one collision.
  static void OnCollision(VdxCarControllerV2& car, const Collision& collision);
};

}  // namespace taiga
