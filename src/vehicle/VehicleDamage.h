#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace taiga {

class VdxCarControllerV2;
class Mesh;
class Transform;
struct Collision;

/// Collision damage and the roll-over check of a truck. A hit whose relative speed reaches
/// minimumCollisionForce plays a crash one-shot; with useDamage it also starts contact sparkles and, when
/// the part of the speed across the contact is large enough, dents the deformable meshes around every
/// contact point (never farther than maximumDamage from the undamaged shape). The repair pass eases dents
/// back while the content switch repairNow is on. A truck lying on its side or roof at low speed adds up
/// time in resetTime and ends the level through the level controller's GameOver after 3 s in total.
class VehicleDamage {
 public:
  /// Seconds rolled over (in total) after which the level is lost.
  static constexpr float kRollOverSeconds = 3;
  /// km/h below which the roll-over time counts.
  static constexpr float kRollOverSpeed = 5;

  /// Collects the deformable meshes, their undamaged vertices and the sparkle pool, on the first frame.
  static void DamageInit(VdxCarControllerV2& car);
  /// Fills originalMeshData with the current vertices of every deformable mesh.
  static void LoadOriginalMeshData(VdxCarControllerV2& car);
  /// The slow repair of dents, every frame (only while repairNow is set and a dent remains).
  static void Damage(VdxCarControllerV2& car);
  /// Counts the time the truck lies rolled over at low speed, every frame while driven.
  static void ResetCar(VdxCarControllerV2& car);
  /// Crash sound, sparkles and dents of one collision.
  static void OnCollision(VdxCarControllerV2& car, const Collision& collision);
  /// Starts the idle sparkles at `point`: every one from the start of the list up to the first still playing.
  static void CollisionParticles(VdxCarControllerV2& car, Vector3 point);
  /// Dents `mesh` (vertices in `meshTransform`'s space, undamaged shape `originalMesh`) around every
  /// contact of `collision` by the truck's localVector scaled by `cos`, turned by `rot`.
  static void DeformMesh(VdxCarControllerV2& car, Mesh& mesh, const std::vector<Vector3>& originalMesh,
                         const Collision& collision, float cos, const Transform& meshTransform, Quaternion rot);
  /// Whether the world Euler angle `degrees` (0..360) counts as tipped: strictly between 60 and 300.
  static bool IsTipped(float degrees);

 private:
  static bool ExcludedFromDamage(const VdxCarControllerV2& car, const Transform& meshObject);
  static void DentAll(VdxCarControllerV2& car, const Collision& collision, float cos);
  static void AddRollOverTime(VdxCarControllerV2& car, float dt);
};

}  // namespace taiga
