/*
 * Eases two lean angles toward targets taken from the body's spin and poses the chassis model with
 * them, once the centre of mass is on its marker. The angles are stored on the controller, so each
 * call continues from the previous one.
 */
#include "vehicle/VehicleChassis.h"

#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {
constexpr float kLeanLimit = 3;  ///< degrees
constexpr float kLeanRate = 3;

bool Usable(float lean) { return Mathf::IsFinite(lean) && !Mathf::Approximately(lean, 0); }
}  // namespace

void VehicleChassis::Update(VdxCarControllerV2& car, float dt) {
  RigidBody* body = car.rigid.get();
  if (car.sleepingRigid || !body || !car.chassis) return;
  if (car.COM) {
    Vector3 com = car.transform().InverseTransformPoint(car.COM->position());
    if (body->centerOfMass() != com) body->SetCenterOfMass(com);
  }
  Vector3 spin = car.LocalAngularVelocity();
  // With a lean of 0, a target of 2 and dt 0.02, the step is 0.06 of the gap, giving 0.12 degrees.
  car.verticalLean = Mathf::Clamp(Mathf::Lerp(car.verticalLean, spin.x * car.chassisVerticalLean, dt * kLeanRate),
                                  -kLeanLimit, kLeanLimit);
  float slip = 0;
  if (car.RearRightWheelCollider) {
    WheelHit hit;
    car.RearRightWheelCollider->GetGroundHit(hit);
    slip = Mathf::Clamp(hit.sidewaysSlip, -1.0f, 1.0f);
  }
  // Used only when rolling backwards, where the slip's sign replaces the yaw direction; zero slip
  // counts as positive.
  float side = slip >= 0 ? 1.0f : -1.0f;
  float target = car.LocalVelocity().z >= 0 ? spin.y * car.chassisHorizontalLean
                                            : -(side * Mathf::Abs(spin.y) * car.chassisHorizontalLean);
  car.horizontalLean = Mathf::Clamp(Mathf::Lerp(car.horizontalLean, target, dt * kLeanRate), -kLeanLimit, kLeanLimit);
  if (!Usable(car.verticalLean) || !Usable(car.horizontalLean)) return;
  float yaw = car.chassis->localRotation().y + body->angularVelocity().z;
  car.chassis->SetLocalEulerAngles({car.verticalLean, yaw, car.horizontalLean});
}

}  // namespace taiga
