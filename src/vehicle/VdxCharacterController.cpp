/*
 * Turns the vehicle's steering, speed, gear changes and knocks into animator parameters. The first
 * frame looks up the animator, controller and rigid body on the same object; after that each frame
 * eases or decays the stored inputs and then writes them out. A collision only raises impactInput,
 * which the frame pass then fades and tests.
 */
#include "vehicle/VdxCharacterController.h"

#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Animator.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VdxCharacterController)

namespace {
constexpr float kRate = 5;
constexpr float kReverseOn = -2, kReverseOff = -1;
}  // namespace

void VdxCharacterController::Reflect(TypeBuilder<VdxCharacterController>& t) {
  using C = VdxCharacterController;
  TAIGA_FIELDS(t, C, carController, carRigid, animator, driverSteeringParameter, driverShiftingGearParameter,
               driverDangerParameter, driverReversingParameter, steerInput, directionInput, reversing,
               impactInput, gearInput);
}

void VdxCharacterController::OnFirstFrame() {
  animator = GetComponent<Animator>();
  carController = GetComponent<VdxCarControllerV2>();
  carRigid = GetComponent<RigidBody>();
}

bool VdxCharacterController::Reversing(float forwardSpeed, bool wasReversing) {
  // Between the thresholds the old state stands: at -1.5 m/s the result is whatever wasReversing
  // was, so small speed changes around one threshold cannot flip the pose back and forth.
  if (forwardSpeed <= kReverseOn || forwardSpeed > kReverseOff) return forwardSpeed <= kReverseOn;
  return wasReversing;
}

void VdxCharacterController::OnFrame() {
  const float dt = Time::deltaTime();
  if (carController) steerInput = Mathf::Lerp(steerInput, carController->steerInput, dt * kRate);
  if (carRigid) directionInput = transform().InverseTransformDirection(carRigid->velocity()).z;
  impactInput = Mathf::Clamp01(impactInput - dt * kRate);
  reversing = Reversing(directionInput, reversing);
  // Held at 1 during a change, then falling by 5 per second, so the pose outlasts the change by
  // about 0.1 s, until the value reaches 0.5.
  if (carController && carController->changingGear) gearInput = 1;
  else gearInput = Mathf::Clamp01(gearInput - dt * kRate);
  if (!animator) return;
  animator->SetBool(driverReversingParameter, reversing);
  animator->SetBool(driverDangerParameter, impactInput > 0.5f);
  animator->SetBool(driverShiftingGearParameter, gearInput > 0.5f);
  animator->SetFloat(driverSteeringParameter, steerInput);
}

void VdxCharacterController::OnCollisionEnter(const Collision& collision) {
  if (collision.relativeVelocity.magnitude() >= kImpactSpeed) impactInput = 1;
}

}  // namespace taiga
