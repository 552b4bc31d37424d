#include "vehicle/VdxWheelCollider.h"

#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VdxWheelCollider)

void VdxWheelCollider::Reflect(TypeBuilder<VdxWheelCollider>& t) {
  using C = VdxWheelCollider;
  t.Field("carController", &C::carController)
      .Field("carRigid", &C::carRigid)
      .Field("startSlipValue", &C::startSlipValue)
      .Field("skidmarks", &C::skidmarks)
      .Field("lastSkidmark", &C::lastSkidmark)
      .Field("wheelCollider", &C::wheelCollider)
      .Field("wheelSlipAmountSideways", &C::wheelSlipAmountSideways)
      .Field("wheelSlipAmountForward", &C::wheelSlipAmountForward)
      .Field("forwardFrictionCurve", &C::forwardFrictionCurve)
      .Field("sidewaysFrictionCurve", &C::sidewaysFrictionCurve);
}

void VdxWheelCollider::OnFirstFrame() {
  wheelCollider = GetComponent<WheelCollider>();
  carController = GetComponentInParent<VdxCarControllerV2>();
  if (carController) carRigid = carController->rigid ? carController->rigid.get() : carController->GetComponent<RigidBody>();
  if (wheelCollider) {
    forwardFrictionCurve = wheelCollider->forwardFriction;
    sidewaysFrictionCurve = wheelCollider->sidewaysFriction;
  }
}

void VdxWheelCollider::OnPhysicsStep() {
  if (!wheelCollider) return;
  WheelHit hit;
  wheelCollider->GetGroundHit(hit);
  wheelSlipAmountSideways = Mathf::Abs(hit.sidewaysSlip);
  wheelSlipAmountForward = Mathf::Abs(hit.forwardSlip);
  // todo: skidmarks and the grip of the ground material, rain and mud; the collider keeps its content
  // curves until then.
}

}  // namespace taiga
