#pragma once

#include "platform/engine/Api.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "vehicle/VehiclePlatform.h"

namespace taiga {

class VdxCarControllerV2;
class VdxSkidmarks;

/// Sits on every wheel collider object of a truck. Every physics step it lays the wheel's skidmarks into
/// the scene's VdxSkidmarks while the tyre slips, then, with the wheel on the ground, sets the grip
/// (friction-curve stiffness) from the truck's ground surface, the mission's rain and the level's mud.
/// References are found on its first frame. Field names are the contract with truck content.
class VdxWheelCollider : public Component {
  TAIGA_COMPONENT(VdxWheelCollider)
 public:
  Ref<VdxCarControllerV2> carController;  ///< the truck's controller (first frame)
  Ref<RigidBody> carRigid;                ///< its body
  float startSlipValue = 0.25f;           ///< sideways slip (rad) from which marks are laid
  Ref<VdxSkidmarks> skidmarks;            ///< the scene's skidmark mesh, may be absent
  int lastSkidmark = -1;                  ///< previous mark section of this wheel, -1 none
  Ref<WheelCollider> wheelCollider;       ///< its own collider
  float wheelSlipAmountSideways = 0;      ///< |sideways slip| of the last step, rad
  float wheelSlipAmountForward = 0;       ///< |forward slip| of the last step, 0..1
  WheelFrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;  ///< the curves written to the collider

  static void Reflect(TypeBuilder<VdxWheelCollider>& t);
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  /// The grip stiffness of the truck's ground surface: its physic material's static friction x 1.666,
  /// the asphalt material's without one, 1 without either.
  float SurfaceStiffness() const;
  /// Rain and mud over surface stiffness `surface`: 0.7 in rain, and in mud 0.3 above 15 km/h, 0.2 slower.
  float WeatherStiffness(float surface) const;

 private:
  void LaySkidmark(const WheelHit& hit);
  void ApplyGrip();
  /// The ground model of the surface under the truck (mud or snow in a surface zone) onto the wheel.
  void ApplyGround();
  const char* SurfaceName() const;
  bool IsFrontWheel() const;
};

}  // namespace taiga
