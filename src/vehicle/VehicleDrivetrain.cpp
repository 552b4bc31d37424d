/*
 * Models the truck's engine, gearbox and drive. Step measures body and wheel speed, moves the
 * engine speed towards a target, decides whether the engine still runs, then sets motor torque on
 * the driven wheels and limits it per axle. GearBox works the clutch and starts gear changes
 * through the truck's ChangingGear routine. The two halves meet in fields on the truck: the
 * gearbox writes clutchInput, which scales the torque, and the engine step writes speed and
 * wheelRPMToSpeed, which the clutch and shift rules read.
 */
#include "vehicle/VehicleDrivetrain.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VehicleSounds.h"

namespace taiga {

namespace {
constexpr float kMsToKmh = 3.6f;
/// Wheel rpm x radius -> the gearbox's km/h scale (rpm x r x 2 pi / 60 x 3.6 ~ rpm x r / 2.65).
constexpr float kWheelRpmToKmh = 2.625f;
constexpr float kTcsSlip = 0.25f;
constexpr float kTcsMinRpm = 100;
constexpr float kRpmNoise = 50;
constexpr float kSleepLimit = 0.01f;
}  // namespace

float VehicleDrivetrain::GearSpeed(const VdxCarControllerV2& car, int gear) {
  // Gear numbers can be -1, so both ends are tested. Callers that divide by the result must handle
  // 0 themselves.
  if (gear < 0 || gear >= int(car.gearSpeed.size())) return 0.0f;
  return car.gearSpeed[gear];
}

void VehicleDrivetrain::Step(VdxCarControllerV2& car, float dt) {
  UpdateSpeedAndDrag(car, dt);
  UpdateSteeringModel(car);
  UpdateSleeping(car);
  // Must come before the engine speed, whose target is worked out from wheelRPMToSpeed.
  UpdateWheelSpeed(car);
  UpdateEngineSpeed(car, dt);
  // Stalls below half the idle speed: with minEngineRPM 1000, under 500. Turning over on the
  // starter does not count as a stall.
  if (car.engineRPM < car.minEngineRPM * 0.5f && !car.engineStarting && car.canEngineStall)
    car.engineRunning = false;
  // Set after the stall test so that a stalled engine gives no torque in this same step.
  // UpdateEngineSpeed above has used the value from the step before.
  car.fuelInput = car.engineRunning ? 1.0f : 0.0f;
  if (car.autoReverse) car.canGoReverseNow = true;
  // Lifting off the gas slows the wheels: damping is 2 with no gas, 1 at half and 0 at full.
  for (WheelCollider* wheel : car.AllWheels()) wheel->wheelDampingRate = Mathf::Lerp(2, 0, car.gasInput);
  ApplyDriveTorques(car);
}

void VehicleDrivetrain::UpdateSpeedAndDrag(VdxCarControllerV2& car, float dt) {
  RigidBody* body = car.rigid.get();
  if (!body) return;
  car.speed = body->velocity().magnitude() * kMsToKmh;
  float forward = car.LocalVelocity().z;
  // Change of forward speed per second. lastVelocity must be updated after this line, or the
  // difference would be 0.
  car.acceleration = dt > 0 ? (forward - car.lastVelocity) / dt : 0.0f;
  car.lastVelocity = forward;
  // Drag varies for accelerations between 2.5 and 5: 4 gives 0.08. Braking gives a negative value
  // and so the lower bound.
  body->drag = Mathf::Clamp(car.acceleration / 50, 0.05f, 0.1f);
  // Reaches its upper bound at a quarter of maxspeed.
  body->angularDrag = Mathf::Clamp(car.speed / car.maxspeed, 0.05f, 0.25f);
}

void VehicleDrivetrain::UpdateSteeringModel(VdxCarControllerV2& car) {
  // The available steering angle moves from defSteerAngle at rest towards highspeedsteerAngle as
  // speed nears highspeedsteerAngleAtspeed.
  car.steerAngle = Mathf::Lerp(car.defSteerAngle, car.highspeedsteerAngle, car.speed / car.highspeedsteerAngleAtspeed);
  if (!car.SteeringWheel || !car.FrontLeftWheelCollider) return;
  // The cab wheel turns six times as far as the road wheel, the other way in its own z: 10 degrees
  // of steer gives -60.
  float wheelAngle = car.FrontLeftWheelCollider->steerAngle * -6;
  car.SteeringWheel->SetRotation(car.transform().rotation() * Quaternion::Euler(20, 0, wheelAngle));
}

void VehicleDrivetrain::UpdateSleeping(VdxCarControllerV2& car) {
  RigidBody* body = car.rigid.get();
  if (!body) return;
  // Speed, steering, gas and pitch rate must all be near zero; a touch of gas is enough to end it.
  car.sleepingRigid = body->velocity().magnitude() < kSleepLimit && Mathf::Abs(car.steerInput) < kSleepLimit &&
                      Mathf::Abs(car.gasInput) < kSleepLimit &&
                      Mathf::Abs(car.LocalAngularVelocity().x) < kSleepLimit;
}

void VehicleDrivetrain::UpdateWheelSpeed(VdxCarControllerV2& car) {
  // AWD and DRIFT are measured at the rear axle, as RWD is.
  bool front = car._wheelTypeChoise == WheelType::FWD;
  WheelCollider* left = front ? car.FrontLeftWheelCollider.get() : car.RearLeftWheelCollider.get();
  WheelCollider* right = front ? car.FrontRightWheelCollider.get() : car.RearRightWheelCollider.get();
  if (!left || !right) return;
  float sum = left->rpm() * left->radius + right->rpm() * right->radius;
  // Half the sum is the axle's average, so wheels spinning in opposite directions cancel. Two
  // wheels at 525 rpm with radius 0.5 give 262.5 / 2.625 = 100.
  car.wheelRPMToSpeed = Mathf::Abs(sum) * 0.5f / kWheelRpmToKmh;
}

float VehicleDrivetrain::TargetRpm(const VdxCarControllerV2& car) {
  float t = 0;
  if (car.reverseGear) {
    // Reverse spreads the rev range over twice the gear's speed.
    float top = GearSpeed(car, car.currentGear) * 2;
    t = top > 0 ? car.wheelRPMToSpeed / top : 0.0f;
  } else {
    float lower = car.currentGear > 0 ? GearSpeed(car, car.currentGear - 1) : 0.0f;
    float top = GearSpeed(car, car.currentGear);
    // Measured from the gear below but divided by this gear's own speed. With gear speeds 40 and
    // 80 and the wheels at 60, t is 20 / 80 = 0.25, which is 2000 rpm in a range of 1000 to 5000.
    t = top > 0 ? (car.wheelRPMToSpeed - lower) / top : 0.0f;
  }
  float input = car.reverseGear ? car.DrivePedal() : car.gasInput;
  float r = Mathf::Lerp(car.minEngineRPM, car.maxEngineRPM, t);
  // Blends by the clutch: at 0 the wheels set the engine speed, at 1 the pedal alone does, and the
  // clamp below keeps idle as the floor.
  float target = r * (1 - car.clutchInput) + car.clutchInput * input * car.maxEngineRPM;
  return Mathf::Clamp(target, car.minEngineRPM, car.maxEngineRPM);
}

void VehicleDrivetrain::UpdateEngineSpeed(VdxCarControllerV2& car, float dt) {
  float noisy = TargetRpm(car) + Random::Range(-kRpmNoise, kRpmNoise);
  // With no fuel the target is 0, so a stopped engine runs down gradually instead of dropping at
  // once.
  car.engineRPM = Mathf::Lerp(car.engineRPM, noisy * car.fuelInput, dt * 2);
}

VehicleDrivetrain::TorqueSplit VehicleDrivetrain::DriveTorqueSplit(const VdxCarControllerV2& car) {
  // The engine's drive is twice the nominal per-wheel torque; it is shared evenly by the driven wheels of
  // each axle group (the extra rear axles join the rear group), so an extra axle never gets more than a
  // main wheel.
  int extras = 0;
  if (car.applyEngineTorqueToExtraRearWheelColliders)
    for (const auto& extra : car.ExtraRearWheelsCollider) extras += extra ? 1 : 0;
  const float total = 2 * car.engineTorque;
  float frontShare = 0;
  // With engineTorque 1000 the total is 2000. AWD with no extras gives 500 to each of four wheels;
  // with two extras the front share is 2/6 and six wheels get about 333. DRIFT without extras
  // gives 300 to each front wheel and 700 to each rear one.
  switch (car._wheelTypeChoise) {
    case WheelType::FWD: frontShare = extras > 0 ? 2.0f / float(2 + extras) : 1.0f; break;
    case WheelType::RWD: frontShare = 0; break;
    case WheelType::AWD: frontShare = 2.0f / float(4 + extras); break;
    case WheelType::DRIFT: frontShare = 0.3f; break;
  }
  TorqueSplit split;
  split.front = total * frontShare / 2;
  // Under FWD the main rear wheels are not driven, so the rear group is the extras alone and may
  // be empty, which the next line guards against.
  const int rearWheels = (car._wheelTypeChoise == WheelType::FWD ? 0 : 2) + extras;
  split.rear = rearWheels > 0 ? total * (1 - frontShare) / float(rearWheels) : 0.0f;
  return split;
}

void VehicleDrivetrain::ApplyDriveTorques(VdxCarControllerV2& car) {
  const TorqueSplit split = DriveTorqueSplit(car);
  // Undriven wheels keep whatever motor torque they had (none, for content built by CreateWheelColliders).
  bool frontDriven = car._wheelTypeChoise != WheelType::RWD;
  bool rearDriven = car._wheelTypeChoise != WheelType::FWD;
  if (frontDriven) {
    if (car.FrontLeftWheelCollider) ApplyMotorTorque(car, *car.FrontLeftWheelCollider, split.front);
    if (car.FrontRightWheelCollider) ApplyMotorTorque(car, *car.FrontRightWheelCollider, split.front);
  }
  if (rearDriven) {
    if (car.RearLeftWheelCollider) ApplyMotorTorque(car, *car.RearLeftWheelCollider, split.rear);
    if (car.RearRightWheelCollider) ApplyMotorTorque(car, *car.RearRightWheelCollider, split.rear);
  }
  // Separate from rearDriven: extra axles can be driven on a front-wheel-drive truck too.
  const bool extrasDriven = car.applyEngineTorqueToExtraRearWheelColliders;
  if (extrasDriven)
    for (auto& extra : car.ExtraRearWheelsCollider)
      if (extra) ApplyMotorTorque(car, *extra, split.rear);
  // The differential clamps motor torques already written, so it has to follow the calls above.
  if (car.difflock) return;
  if (frontDriven) OpenDifferential(car.FrontLeftWheelCollider.get(), car.FrontRightWheelCollider.get());
  if (rearDriven) OpenDifferential(car.RearLeftWheelCollider.get(), car.RearRightWheelCollider.get());
  if (!extrasDriven) return;
  const auto& extras = car.ExtraRearWheelsCollider;
  // Neighbours in the list form an axle: 0 with 1, 2 with 3. An unpaired last wheel keeps its
  // torque unlimited.
  for (size_t i = 0; i + 1 < extras.size(); i += 2) OpenDifferential(extras[i].get(), extras[i + 1].get());
}

float VehicleDrivetrain::TractionLimit(const WheelCollider& wheel) {
  WheelHit hit;
  if (!wheel.GetGroundHit(hit)) return 0;
  const WheelFrictionCurve& curve = wheel.forwardFriction;
  // A wheel given more spins up and holds only the curve's sliding value; the ground's rolling resistance
  // holds the spin too, so it adds to what the wheel can take.
  const float grip = curve.stiffness * std::min(curve.extremumValue, curve.asymptoteValue) + wheel.rollingResistance;
  // A load of 10000 with grip 0.52 and radius 0.5 can take 2600.
  return hit.force * grip * wheel.radius;
}

void VehicleDrivetrain::OpenDifferential(WheelCollider* left, WheelCollider* right) {
  if (!left || !right) return;
  // An open differential drives both wheels of its axle with the same torque, and no more than the wheel
  // with less grip can take (its load x (the sliding value of its forward curve + rolling resistance) x
  // radius): a wheel in the air or on slick ground leaves its partner without drive. With diff lock the
  // axle turns as one, so each wheel keeps its share whatever its partner holds.
  const float limit = std::min(TractionLimit(*left), TractionLimit(*right));
  // The range is symmetrical because reverse torque is negative. With limits of 300 and 2000, both
  // wheels are held to 300.
  left->motorTorque = Mathf::Clamp(left->motorTorque, -limit, limit);
  right->motorTorque = Mathf::Clamp(right->motorTorque, -limit, limit);
}

float VehicleDrivetrain::TractionTorque(const VdxCarControllerV2& car, float forwardSlip, float rpm, float torque,
                                        bool& active) {
  active = false;
  // Slow wheels are left alone, so the control does not cut torque while pulling away.
  if (Mathf::Abs(rpm) < kTcsMinRpm) return torque;
  float cut = forwardSlip * torque * car.TCSStrength;
  if (forwardSlip > kTcsSlip) {
    active = true;
    // Slip 0.4, torque 1000 and strength 1 take off 400 and leave 600. The cut is at most
    // engineTorque.
    return torque - Mathf::Clamp(cut, 0.0f, car.engineTorque);
  }
  // Below the threshold a positive product clamps to 0 and changes nothing. A negative one still
  // lowers the torque, without setting active: slip -0.2 turns 1000 into 800 at strength 1.
  return torque + Mathf::Clamp(cut, -car.engineTorque, 0.0f);
}

float VehicleDrivetrain::TractionControl(VdxCarControllerV2& car, WheelCollider& wheel, float torque) {
  WheelHit hit;
  wheel.GetGroundHit(hit);
  return TractionTorque(car, hit.forwardSlip, wheel.rpm(), torque, car.TCSAct);
}

void VehicleDrivetrain::ApplyMotorTorque(VdxCarControllerV2& car, WheelCollider& wheel, float torque) {
  if (car.TCS) torque = TractionControl(car, wheel, torque);
  // Past the speed limit, or with the engine off, the wheel is still written, with zero; skipping
  // it would leave the last torque in force.
  if (car.OverTorque()) torque = 0;
  // A fully open clutch, at 1, passes nothing on.
  torque *= 1 - car.clutchInput;
  // A gear without a curve gives 0 and therefore no drive.
  float curve = car.currentGear >= 0 && car.currentGear < int(car.engineTorqueCurve.size())
                    ? car.engineTorqueCurve[car.currentGear].Evaluate(car.wheelRPMToSpeed)
                    : 0.0f;
  // Forward the throttle drives; in reverse the brake pedal does with the automatic gearbox.
  float k = Mathf::Clamp01(car.DrivePedal() * car.fuelInput) * car.boostInput * curve;
  // The nominal torque carries no direction; reverse is applied here by the sign alone.
  wheel.motorTorque = car.reverseGear ? -(torque * k) : torque * k;
  // The sound gets the drive factor without the torque, so traction control and the clutch do not
  // alter it here.
  VehicleSounds::ApplyEngineSound(car, k);
}

bool VdxCarControllerV2::OverTorque() const {
  return speed > maxspeed || !engineRunning || (reverseGear && speed > maxReverseSpeed);
}

// ---- Gearbox (every frame) -------------------------------------------------------------------------

void VehicleDrivetrain::GearBox(VdxCarControllerV2& car, float dt) {
  // Runs before the shift tests, so a change started below reaches the clutch on the next call.
  UpdateClutch(car, dt);
  if (!car.AIController) CheckReverse(car);
  if (car.automaticGear) AutomaticShift(car);
  else ManualShift(car);
}

void VehicleDrivetrain::UpdateClutch(VdxCarControllerV2& car, float dt) {
  float firstGear = GearSpeed(car, 0);
  float target = 1, rate = 10;
  if (car.speed <= firstGear && car.handbrakeInput < VdxCarControllerV2::kPedalPressed) {
    // Lets the clutch slip when pulling away: at full pedal the target is 0.25 at rest, 0.125 at
    // half of first gear's speed and 0 at that speed. With no pedal the target is 1, so the truck
    // can stand with the engine running.
    float slip = Mathf::Lerp(0.25f, 0, firstGear > 0 ? car.wheelRPMToSpeed / firstGear : 0.0f);
    target = Mathf::Lerp(1, slip, car.DrivePedal());
    rate = 50;
  } else if (car.speed > firstGear) {
    // Above first gear's speed the clutch stays closed except during a change.
    target = car.changingGear ? 1.0f : 0.0f;
  }
  car.clutchInput = Mathf::Clamp01(Mathf::Lerp(car.clutchInput, target, dt * rate));
}

bool VehicleDrivetrain::ReverseDue(const VdxCarControllerV2& car, float forwardVelocity) {
  // Below 1 m/s forwards counts as stopped, and rolling backwards passes as well.
  return car.brakeInput > VdxCarControllerV2::kPedalPressed && forwardVelocity < 1 && car.canGoReverseNow && car.automaticGear &&
         !car.changingGear && !car.reverseGear;
}

bool VehicleDrivetrain::ForwardDue(const VdxCarControllerV2& car) {
  return car.gasInput > VdxCarControllerV2::kPedalPressed && car.reverseGear && !car.changingGear && car.automaticGear;
}

void VehicleDrivetrain::CheckReverse(VdxCarControllerV2& car) {
  // Gear -1 asks for reverse, and 0 for the lowest forward gear.
  if (ReverseDue(car, car.LocalVelocity().z)) car.StartRoutine("ChangingGear", -1);
  else if (ForwardDue(car)) car.StartRoutine("ChangingGear", 0);
}

bool VehicleDrivetrain::UpshiftDue(const VdxCarControllerV2& car, float frontLeftRpm) {
  // Shifts up 10 % above the gear's speed, while DownshiftDue waits for 10 % below it. With a
  // first gear speed of 40 that is up at 44 and down under 36, a gap that prevents shifting back
  // and forth.
  return car.currentGear < car.totalGears - 1 && !car.changingGear && !car.driftingNow &&
         car.speed >= GearSpeed(car, car.currentGear) * 1.1f && frontLeftRpm > 0;
}

bool VehicleDrivetrain::DownshiftDue(const VdxCarControllerV2& car) {
  return car.currentGear >= 1 && !car.changingGear && car.speed < GearSpeed(car, car.currentGear - 1) * 0.9f;
}

void VehicleDrivetrain::AutomaticShift(VdxCarControllerV2& car) {
  // A missing wheel reads 0 rpm, which fails the upshift test, so the truck then stays in its gear
  // or shifts down.
  float frontLeftRpm = car.FrontLeftWheelCollider ? car.FrontLeftWheelCollider->rpm() : 0.0f;
  if (UpshiftDue(car, frontLeftRpm)) car.StartRoutine("ChangingGear", car.currentGear + 1);
  // Tested after the upshift in the same frame; a started change sets changingGear at once.
  if (DownshiftDue(car)) car.StartRoutine("ChangingGear", car.currentGear - 1);
}

void VehicleDrivetrain::ManualShift(VdxCarControllerV2& car) {
  // From reverse, shifting up goes to gear 0 whatever currentGear holds.
  if (Input::GetButtonDown("VdxShiftUp") && car.currentGear < car.totalGears - 1 && !car.changingGear)
    car.StartRoutine("ChangingGear", car.reverseGear ? 0 : car.currentGear + 1);
  // From gear 0 this asks for -1, the same reverse request that CheckReverse makes.
  if (Input::GetButtonDown("VdxShiftDown") && car.currentGear >= 0)
    car.StartRoutine("ChangingGear", car.currentGear - 1);
}

}  // namespace taiga
