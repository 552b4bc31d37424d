#pragma once

#include "platform/engine/Api.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "vehicle/VehiclePlatform.h"

namespace taiga {

class VdxCarControllerV2;

/// Sits on every wheel collider object of a truck: lays the wheel's skidmarks and sets its grip from the
/// ground, the weather and mud every physics step.
class VdxWheelCollider : public Component {
  TAIGA_COMPONENT(VdxWheelCollider)
 public:
  Ref<VdxCarControllerV2> carController;  ///< the truck's controller (first frame)
  Ref<RigidBody> carRigid;                ///< its body
  float startSlipValue = 0.25f;           ///< sideways slip from which marks are laid
  Ref<Component> skidmarks;               ///< the scene's skidmark mesh, may be absent
  int lastSkidmark = -1;                  ///< previous mark section of this wheel, -1 none
  Ref<WheelCollider> wheelCollider;       ///< its own collider
  float wheelSlipAmountSideways = 0, wheelSlipAmountForward = 0;
  WheelFrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;

  static void Reflect(TypeBuilder<VdxWheelCollider>& t);
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace taiga
