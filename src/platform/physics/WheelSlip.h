#pragma once

namespace taiga {

/// The two tyre slip measures the vehicle logic reads (shared/SEMANTICS.md, Wheels). Both are continuous
/// through zero speed.
namespace WheelSlip {

/// Speed (m/s) below which the forward slip denominator stops shrinking.
inline constexpr float kForwardSlipSpeed = 0.5f;
/// Speed (m/s) below which the sideways slip denominator stops shrinking.
inline constexpr float kSidewaysSlipSpeed = 1.0f;

/// (w r - v) / max(|v|, |w r|, v0), in [-1, 1]: positive for wheelspin (+1 from rest), -1 for a locked
/// wheel sliding, 0 when rolling freely. `wheelSurfaceSpeed` = w r (m/s), `longitudinalSpeed` = v (m/s).
float Forward(float wheelSurfaceSpeed, float longitudinalSpeed);
/// atan2(v_lat, max(|v_long|, 1 m/s)) in radians, signed with the lateral velocity.
float Sideways(float lateralSpeed, float longitudinalSpeed);

}  // namespace WheelSlip
}  // namespace taiga
