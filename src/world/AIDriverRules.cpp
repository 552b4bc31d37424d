/*
 * Computes the AI driver's inputs from plain numbers, without touching the vehicle. Decide settles
 * the steer first, since the braking outside a zone depends on it; the other two functions weigh
 * one obstacle ray and cap the throttle.
 */
#include "world/AIDriverRules.h"

#include "platform/math/Mathf.h"

namespace taiga {
namespace {
constexpr float kSteerBrakeFromSpeed = 25;  ///< km/h: from here a sharp steer brakes a little
constexpr float kSteerBrakeFactor = 0.25f;
constexpr float kFullThrottleBelow = 10;    ///< km/h
}  // namespace

AIDriverRules::Pedals AIDriverRules::Decide(const State& s) {
  Pedals p;
  // In reverse both steers change sign, and ignoreWaypoint has no effect.
  if (s.reverse) p.steer = -s.waypointSteer - s.avoidSteer;
  else p.steer = s.avoidSteer + (s.ignoreWaypoint ? 0.0f : s.waypointSteer);
  p.steer = Mathf::Clamp(p.steer, -1.0f, 1.0f);

  if (s.inBrakeZone) {
    // A zone whose target is 0 (or less) means "stop": full brake, no throttle, instead of a division by 0.
    if (s.brakeZoneSpeed <= 0) {
      p.brake = s.speed > 0 ? 1.0f : 0.0f;
      p.motor = 0;
      return p;
    }
    // With a target of 40 km/h, a speed of 60 gives brake 0.5 and no throttle, while 30 gives no
    // brake and throttle 0.25.
    p.brake = Mathf::Clamp01((s.speed - s.brakeZoneSpeed) / s.brakeZoneSpeed);
    p.motor = s.changingGear ? 0.0f : Mathf::Clamp01(1 - s.speed / s.brakeZoneSpeed);
    return p;
  }
  p.brake = s.speed >= kSteerBrakeFromSpeed ? kSteerBrakeFactor * Mathf::Abs(p.steer) : 0.0f;
  if (s.speed >= kFullThrottleBelow && !s.changingGear)
    p.motor = Mathf::Clamp(1 - Mathf::Abs(s.waypointSteer), 0.5f, 1.0f) - 0.5f * Mathf::Abs(s.avoidSteer);
  else if (s.changingGear)
    p.motor = 0;
  else
    p.motor = 1;
  return p;
}

float AIDriverRules::RayContribution(bool hit, float distance, float length, float weight, bool toTheRight) {
  if (!hit || length <= 0) return 0.0f;
  const float c = weight * (1 - distance / length);
  return toTheRight ? -c : c;
}

float AIDriverRules::LimitedThrottle(float motor, float speed, bool limitSpeed, float maximumSpeed) {
  if (!limitSpeed) return motor;
  if (maximumSpeed <= 0) return 0.0f;
  // With a maximum of 60, a speed of 57 halves the throttle: 10 x (1 - 0.95) = 0.5.
  return motor * Mathf::Clamp01(10 * (1 - speed / maximumSpeed));
}

}  // namespace taiga
