#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

class Animator;
class RigidBody;
class VdxCarControllerV2;

/// Drives the driver figure in the cab from the vehicle's motion through the animator: steering (a
/// float), reversing, danger (after a hard knock) and gear-change poses (bools).
class VdxCharacterController : public Component {
  TAIGA_COMPONENT(VdxCharacterController)
 public:
  Ref<VdxCarControllerV2> carController;
  Ref<RigidBody> carRigid;
  Ref<Animator> animator;
  std::string driverSteeringParameter = "Steering";
  std::string driverShiftingGearParameter = "ShiftingGear";
  std::string driverDangerParameter = "Danger";
  std::string driverReversingParameter = "Reversing";
  float steerInput = 0;
  float directionInput = 0;  ///< m/s forward
  bool reversing = false;
  float impactInput = 0;
  float gearInput = 0;

  static constexpr float kImpactSpeed = 2.5f;  ///< m/s of relative speed that counts as a knock

  static void Reflect(TypeBuilder<VdxCharacterController>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  /// Reversing with hysteresis: on at -2 m/s and below, off above -1 m/s, unchanged between.
  static bool Reversing(float forwardSpeed, bool wasReversing);
};

}  // namespace taiga
