#pragma once

namespace taiga {

class VdxCarControllerV2;
class WheelCollider;

/// Steering, brakes and stability aids of a truck, run in its physics step: brake torques through the
/// anti-lock braking, anti-roll bars, down force, drift bookkeeping, steer angles, the steering helper and
/// the stability braking (ESP).
class VehicleStability {
 public:
  /// Brake torques of the main wheels and the extra rear axles from the brake pedal and the handbrake.
  static void Braking(VdxCarControllerV2& car);
  /// Sets one wheel's brake torque (N m), released by the anti-lock braking while that wheel locks.
  static void ApplyBrakeTorque(VdxCarControllerV2& car, WheelCollider& wheel, float torque);
  /// Pushes each axle's wheels towards equal suspension travel; the drift and AI yaw torques.
  static void AntiRollBars(VdxCarControllerV2& car);
  /// Presses the truck down in proportion to its speed.
  static void DownForce(VdxCarControllerV2& car);
  /// The drift angle and flag from the rear-right wheel's sideways slip; a DRIFT truck loses its aids.
  static void DriftVariables(VdxCarControllerV2& car);
  /// The steer angle of one front wheel from the input.
  static void ApplySteering(VdxCarControllerV2& car, WheelCollider& wheel);
  /// Turns the body's velocity with its yaw change, while all wheels touch the ground.
  static void SteerHelper(VdxCarControllerV2& car);
  /// Which wheel the stability braking works: when the front pair slides and when the rear pair does.
  enum class WheelSlot { FrontLeft, FrontRight, RearLeft, RearRight, None };
  struct EspPairing {
    WheelSlot frontSlides, rearSlides;
  };
  /// The pairing for a yaw rate (rad/s, positive turning right); none at exactly zero.
  static EspPairing EspPairingFor(float yawRate);
  /// Brake torque (N m) for a pair's sideways slips, 0 below ESPThreshold.
  static float EspBrake(const VdxCarControllerV2& car, float leftSlip, float rightSlip);
  /// The anti-lock braking releases a wheel at this forward slip (never with the handbrake pulled).
  static bool AbsReleases(const VdxCarControllerV2& car, float forwardSlip);
  /// The ESP pairing by yaw direction (step 7 of the physics step).
  static void StabilityBraking(VdxCarControllerV2& car);
  /// Brakes `corresponding` when the summed sideways slip of the left/right pair exceeds ESPThreshold;
  /// returns whether it did.
  static bool ESPCheck(VdxCarControllerV2& car, WheelCollider* left, WheelCollider* right, WheelCollider* corresponding);

 private:
  static void SetBrakes(VdxCarControllerV2& car, float front, float rear);
  static void SetExtraBrakes(VdxCarControllerV2& car, float torque);
  static void AntiRollAxle(VdxCarControllerV2& car, WheelCollider* left, WheelCollider* right);
  static float SuspensionTravel(WheelCollider& wheel);
};

}  // namespace taiga
