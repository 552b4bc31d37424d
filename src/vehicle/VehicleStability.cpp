/*
 * Turns the driver's inputs and the wheels' slip into brake torques, steer angles and forces on
 * the truck's body. Braking and StabilityBraking write the same brakeTorque values through
 * ApplyBrakeTorque, where ABS can cut them, so the stability torque lasts only if it is applied
 * after Braking in a step. DriftVariables supplies the driftAngle that ApplySteering adds for
 * counter-steering, and switches the driving aids off in DRIFT mode.
 */
#include "vehicle/VehicleStability.h"

#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {
constexpr float kPressed = VdxCarControllerV2::kPedalPressed;
constexpr float kDriftSlip = 0.25f;     ///< rear sideways slip counted as drifting
constexpr float kDriftAngleSpeed = 50;  ///< km/h from which the drift angle counts
constexpr float kHelperMaxYawStep = 10; ///< degrees; larger jumps (landing) are not followed
}  // namespace

void VehicleStability::SetBrakes(VdxCarControllerV2& car, float front, float rear) {
  if (car.FrontLeftWheelCollider) ApplyBrakeTorque(car, *car.FrontLeftWheelCollider, front);
  if (car.FrontRightWheelCollider) ApplyBrakeTorque(car, *car.FrontRightWheelCollider, front);
  if (car.RearLeftWheelCollider) ApplyBrakeTorque(car, *car.RearLeftWheelCollider, rear);
  if (car.RearRightWheelCollider) ApplyBrakeTorque(car, *car.RearRightWheelCollider, rear);
  SetExtraBrakes(car, rear);
}

// The extra rear axles brake like the main rear axle.
void VehicleStability::SetExtraBrakes(VdxCarControllerV2& car, float torque) {
  for (auto& extra : car.ExtraRearWheelsCollider)
    if (extra) ApplyBrakeTorque(car, *extra, torque);
}

// The first matching case wins: handbrake, then the hold at the start, then the pedal by gearbox
// mode. With car.brake 1000 and the pedal at 0.8 in a forward gear, the front wheels get 800 and
// the rear 400.
void VehicleStability::Braking(VdxCarControllerV2& car) {
  float b = car.brake, in = car.brakeInput, h = car.handbrakeInput;
  // A full handbrake asks for 1.5 times car.brake, and ABS stands aside for it, so the rear wheels
  // can lock.
  if (h > kPressed) {
    // The handbrake works every rear axle; the front wheels keep their torque.
    if (car.RearLeftWheelCollider) ApplyBrakeTorque(car, *car.RearLeftWheelCollider, b * 1.5f * h);
    if (car.RearRightWheelCollider) ApplyBrakeTorque(car, *car.RearRightWheelCollider, b * 1.5f * h);
    SetExtraBrakes(car, b * 1.5f * h);
    return;
  }
  if (car.holdAtStart && car.canControl && !car.AIController) {
    SetBrakes(car, b, b);  // untouched since the level started: stand still on every wheel
    return;
  }
  if (car.automaticGear) {
    // The brake pedal doubles as reverse throttle: no brake torque in reverse. At exactly 0.1 nothing
    // changes.
    if (in > kPressed && !car.reverseGear) SetBrakes(car, b * in, b * in * 0.5f);
    else if (in > kPressed || in < kPressed) SetBrakes(car, 0, 0);
    return;
  }
  // With manual gears the pedal also brakes in reverse, and then equally on both axles.
  if (in > kPressed && car.reverseGear) SetBrakes(car, b * in, b * in);
  else if (in > kPressed) SetBrakes(car, b * in, b * in * 0.5f);
  else SetBrakes(car, 0, 0);
}

void VehicleStability::ApplyBrakeTorque(VdxCarControllerV2& car, WheelCollider& wheel, float torque) {
  // ABS drops the whole torque instead of reducing it; the wheel brakes again on a later call once
  // its slip allows. This covers torque asked for by ESPCheck too.
  if (car.ABS && car.handbrakeInput <= kPressed) {
    WheelHit hit;
    wheel.GetGroundHit(hit);
    car.ABSAct = AbsReleases(car, hit.forwardSlip);
    if (car.ABSAct) torque = 0;
  }
  wheel.brakeTorque = torque;
}

// Gives about 0 for a fully compressed spring and 1 for a fully extended one or a wheel in the
// air. With radius 0.5, suspensionDistance 0.2 and contact 0.6 below the wheel's origin, the
// result is 0.5.
float VehicleStability::SuspensionTravel(WheelCollider& wheel) {
  WheelHit hit;
  if (!wheel.GetGroundHit(hit)) return 1.0f;
  float below = -wheel.transform().InverseTransformPoint(hit.point).y;
  return (below - wheel.radius) / wheel.suspensionDistance;
}

void VehicleStability::AntiRollAxle(VdxCarControllerV2& car, WheelCollider* left, WheelCollider* right) {
  RigidBody* body = car.rigid.get();
  if (!left || !right || !body) return;
  // Positive when the left side is more extended; the left is then pushed down and the right up,
  // which levels the body. Travels of 0.8 and 0.3 with antiRoll 5000 give 2500.
  float force = (SuspensionTravel(*left) - SuspensionTravel(*right)) * car.antiRoll;
  // A wheel off the ground gets no force, though its travel of 1 still counts in the difference.
  if (left->isGrounded())
    body->AddForceAtPosition(left->transform().up() * -force, left->transform().position());
  if (right->isGrounded())
    body->AddForceAtPosition(right->transform().up() * force, right->transform().position());
}

void VehicleStability::AntiRollBars(VdxCarControllerV2& car) {
  AntiRollAxle(car, car.FrontLeftWheelCollider, car.FrontRightWheelCollider);
  AntiRollAxle(car, car.RearLeftWheelCollider, car.RearRightWheelCollider);
  RigidBody* body = car.rigid.get();
  if (!body || !car.RearLeftWheelCollider || !car.RearRightWheelCollider) return;
  // The turning torque below needs both rear wheels on the ground, so it cannot spin a truck in
  // the air.
  if (!car.RearLeftWheelCollider->isGrounded() || !car.RearRightWheelCollider->isGrounded()) return;
  float yaw = car.steerInput * car.gasInput;
  if (car.AIController) body->AddRelativeTorque(Vector3::up() * yaw * 2000);
  // Adds to the AI torque, so an AI truck in DRIFT mode gets 7000 times yaw.
  if (car._wheelTypeChoise == WheelType::DRIFT) body->AddRelativeTorque(Vector3::up() * yaw * 5000);
}

void VehicleStability::DownForce(VdxCarControllerV2& car) {
  RigidBody* body = car.rigid.get();
  if (!body) return;
  // Acts along the truck's own down axis and grows linearly with speed: downForce 25 at 20 m/s
  // gives 500. Applied at the centre of mass, it causes no pitch or roll.
  Vector3 force = -car.transform().up() * car.downForce * body->velocity().magnitude();
  body->AddForceAtPosition(force, body->worldCenterOfMass());
}

void VehicleStability::DriftVariables(VdxCarControllerV2& car) {
  if (car.RearRightWheelCollider) {
    WheelHit hit;
    car.RearRightWheelCollider->GetGroundHit(hit);
    // Zero at low speed, so ApplySteering adds no counter-steering there; driftingNow has no such
    // speed limit.
    car.driftAngle = car.speed > kDriftAngleSpeed ? hit.sidewaysSlip : 0.0f;
    car.driftingNow = Mathf::Abs(hit.sidewaysSlip) > kDriftSlip;
  }
  // Repeated on each call, so DRIFT mode overrides these switches even if they are set elsewhere;
  // leaving the mode does not restore them here.
  if (car._wheelTypeChoise == WheelType::DRIFT) {
    car.ESP = false;
    car.TCS = false;
    car.ABS = false;
    car.steeringHelper = false;
  }
}

void VehicleStability::ApplySteering(VdxCarControllerV2& car, WheelCollider& wheel) {
  float input = car.applyCounterSteering ? car.steerInput + car.driftAngle : car.steerInput;
  // Counter-steering can push the input past 1: 0.8 plus 0.4 at a steerAngle of 40 asks for 48 and
  // is held at 40.
  wheel.steerAngle = Mathf::Clamp(car.steerAngle * input, -car.steerAngle, car.steerAngle);
}

void VehicleStability::SteerHelper(VdxCarControllerV2& car) {
  RigidBody* body = car.rigid.get();
  if (!body) return;
  for (WheelCollider* wheel : car.AllWheels()) {
    WheelHit hit;
    wheel->GetGroundHit(hit);
    if (hit.normal == Vector3::zero()) return;  // a wheel in the air: keep oldRotation as it is
  }
  float yaw = car.transform().eulerAngles().y;
  // With steerHelper 0.5, a yaw change from 30 to 34 turns the velocity by 2 degrees. Crossing
  // from 359 to 1 reads as 358, so that step is passed over and only oldRotation moves on.
  if (Mathf::Abs(car.oldRotation - yaw) < kHelperMaxYawStep) {
    Quaternion turn = Quaternion::AngleAxis((yaw - car.oldRotation) * car.steerHelper, Vector3::up());
    body->SetVelocity(turn * body->velocity());
  }
  car.oldRotation = yaw;
}

VehicleStability::EspPairing VehicleStability::EspPairingFor(float yawRate) {
  // Positive yaw turns right. A sliding front (understeer) is caught by braking the inner rear wheel, a
  // sliding rear (oversteer) by braking the outer front wheel.
  if (yawRate > 0) return {WheelSlot::RearRight, WheelSlot::FrontLeft};
  if (yawRate < 0) return {WheelSlot::RearLeft, WheelSlot::FrontRight};
  return {WheelSlot::None, WheelSlot::None};
}

float VehicleStability::EspBrake(const VdxCarControllerV2& car, float leftSlip, float rightSlip) {
  // Absolute values keep opposite slips from cancelling. Slips of 0.2 and -0.3 with threshold
  // 0.25, brake 1000 and strength 0.5 give 250.
  const float slip = Mathf::Abs(leftSlip) + Mathf::Abs(rightSlip);
  return slip > car.ESPThreshold ? slip * car.brake * car.ESPStrength : 0.0f;
}

bool VehicleStability::AbsReleases(const VdxCarControllerV2& car, float forwardSlip) {
  // Slip is weighted by the pedal: slip 0.5 at pedal 0.8 gives 0.4 and releases at a threshold of
  // 0.35, while pedal 0.5 gives 0.25 and does not.
  return car.ABS && car.handbrakeInput <= kPressed && Mathf::Abs(forwardSlip) * car.brakeInput >= car.ABSThreshold;
}

void VehicleStability::StabilityBraking(VdxCarControllerV2& car) {
  RigidBody* body = car.rigid.get();
  if (!car.ESP || !body) return;
  // The yaw rate as the vertical component of the angular velocity taken through the body's rotation.
  const float yawRate = car.transform().TransformDirection(body->angularVelocity()).y;
  // Without rotation the pairing is None, which must not be used as an index into slots.
  if (yawRate == 0) return;
  // The order has to match the WheelSlot values, which index this array.
  WheelCollider* slots[] = {car.FrontLeftWheelCollider.get(), car.FrontRightWheelCollider.get(),
                            car.RearLeftWheelCollider.get(), car.RearRightWheelCollider.get()};
  const EspPairing pairing = EspPairingFor(yawRate);
  bool active = ESPCheck(car, slots[0], slots[1], slots[int(pairing.frontSlides)]);
  // The call stands on the right of |=, so the rear axle is checked even when the front one was
  // active.
  active |= ESPCheck(car, slots[2], slots[3], slots[int(pairing.rearSlides)]);
  // ESPCheck writes ESPAct for its own axle, so the combined result is stored last; otherwise the
  // rear check would hide the front one.
  car.ESPAct = active;
}

bool VehicleStability::ESPCheck(VdxCarControllerV2& car, WheelCollider* left, WheelCollider* right,
                                WheelCollider* corresponding) {
  if (!left || !right || !corresponding) return false;
  WheelHit leftHit, rightHit;
  left->GetGroundHit(leftHit);
  right->GetGroundHit(rightHit);
  const float torque = EspBrake(car, leftHit.sidewaysSlip, rightHit.sidewaysSlip);
  car.ESPAct = torque > 0;
  // Replaces the wheel's pedal torque rather than adding to it; below the threshold the pedal
  // torque stays untouched.
  if (torque > 0) ApplyBrakeTorque(car, *corresponding, torque);
  return torque > 0;
}

}  // namespace taiga
