#pragma once

namespace taiga {

/// The AI driver's pedal and steering rules as plain functions of its state, so they can be read and
/// checked apart from the vehicle. Speeds in km/h, inputs 0..1 (steer -1..1, positive to the right).
struct AIDriverRules {
  /// What Navigation() decides in one physics step.
  struct Pedals {
    float steer = 0;
    float brake = 0;
    float motor = 0;
  };
  /// The state the rules read.
  struct State {
    float waypointSteer = 0;      ///< from the path agent, -1..1
    float avoidSteer = 0;         ///< the obstacle rays' sum (newInputSteer)
    bool ignoreWaypoint = false;  ///< the rays' steer replaces the waypoint steer
    bool reverse = false;         ///< the gearbox is in reverse
    bool changingGear = false;
    bool inBrakeZone = false;
    float brakeZoneSpeed = 0;     ///< km/h, the zone's target
    float speed = 0;              ///< km/h
  };

  /// Steer, brake and throttle of one step.
  static Pedals Decide(const State& s);
  /// One obstacle ray's contribution: `weight` x (1 - d / L), signed by the side it looks to (a ray to
  /// the right steers left, negative). `hit` false gives 0.
  static float RayContribution(bool hit, float distance, float length, float weight, bool toTheRight);
  /// The throttle after the optional speed limit: full up to 90 % of `maximumSpeed`, fading to 0 at it.
  static float LimitedThrottle(float motor, float speed, bool limitSpeed, float maximumSpeed);
};

}  // namespace taiga
