#pragma once

namespace taiga {

class VdxCarControllerV2;
class WheelCollider;

/// Engine, gearbox and drive torque of a truck: the physics-step engine work (speed, drag, engine speed,
/// drive torque, wheel damping) and the per-frame gearbox (clutch, reverse engagement, shifting).
class VehicleDrivetrain {
 public:
  /// The engine step, once per physics step (`dt` = step length, s).
  static void Step(VdxCarControllerV2& car, float dt);
  /// Sets one wheel's motor torque from the nominal `torque` (N m): traction control, over-torque cut,
  /// clutch, throttle, boost and the current gear's torque curve.
  static void ApplyMotorTorque(VdxCarControllerV2& car, WheelCollider& wheel, float torque);
  /// The gearbox, once per frame (`dt` = frame time, s).
  static void GearBox(VdxCarControllerV2& car, float dt);

  /// The engine speed the gearbox and throttle ask for (rpm, minEngineRPM..maxEngineRPM), before noise.
  static float TargetRpm(const VdxCarControllerV2& car);
  /// An automatic upshift is due (the front-left wheel turning forwards at `frontLeftRpm`).
  static bool UpshiftDue(const VdxCarControllerV2& car, float frontLeftRpm);
  /// An automatic downshift is due.
  static bool DownshiftDue(const VdxCarControllerV2& car);
  /// The brake pedal should engage reverse (`forwardVelocity` in m/s along the truck).
  static bool ReverseDue(const VdxCarControllerV2& car, float forwardVelocity);
  /// The gas pedal should leave reverse.
  static bool ForwardDue(const VdxCarControllerV2& car);
  /// Nominal drive torque (N m) of each driven front wheel and of each driven rear wheel (main and extra).
  struct TorqueSplit {
    float front = 0, rear = 0;
  };
  static TorqueSplit DriveTorqueSplit(const VdxCarControllerV2& car);
  /// Traction control of one wheel's nominal torque at this forward slip and wheel rpm; `active` tells
  /// whether it cut the torque.
  static float TractionTorque(const VdxCarControllerV2& car, float forwardSlip, float rpm, float torque, bool& active);
  /// The drive torque (N m) a wheel can take: its load x (the sliding value of its forward friction curve +
  /// the ground's rolling resistance) x its radius; 0 in the air.
  static float TractionLimit(const WheelCollider& wheel);
  /// The open differential of an axle (without diff lock): both motor torques held to the traction limit of
  /// the wheel with less grip. Either wheel absent: nothing.
  static void OpenDifferential(WheelCollider* left, WheelCollider* right);
  /// The gear speed of `gear` (km/h), 0 when the table is too short.
  static float GearSpeed(const VdxCarControllerV2& car, int gear);

 private:
  static void UpdateSpeedAndDrag(VdxCarControllerV2& car, float dt);
  static void UpdateSteeringModel(VdxCarControllerV2& car);
  static void UpdateSleeping(VdxCarControllerV2& car);
  static void UpdateWheelSpeed(VdxCarControllerV2& car);
  static void UpdateEngineSpeed(VdxCarControllerV2& car, float dt);
  static void ApplyDriveTorques(VdxCarControllerV2& car);
  static float TractionControl(VdxCarControllerV2& car, WheelCollider& wheel, float torque);
  static void UpdateClutch(VdxCarControllerV2& car, float dt);
  static void CheckReverse(VdxCarControllerV2& car);
  static void AutomaticShift(VdxCarControllerV2& car);
  static void ManualShift(VdxCarControllerV2& car);
};

}  // namespace taiga
