#pragma once

#include "platform/engine/Api.h"
#include "world/AIDriverRules.h"

namespace taiga {

class NavMeshAgent;
class RigidBody;
class VdxAIWaypointsContainer;
class VdxCarControllerV2;

/// Drives a full physics truck (its VdxCarControllerV2) instead of a player: every physics step, while
/// the truck's canControl is set, it steers along the closed waypoint loop of the scene's first
/// VdxAIWaypointsContainer by a navigation-mesh agent on a "Navigator" child at the front axle, adds
/// the avoidance steer of six obstacle rays, caps its speed in VdxAIBrakeZone volumes, and backs out
/// when it has been stuck for 4 s. Writes only the truck's gas, brake and steer inputs and its reverse
/// gear. Laps and passed waypoints are counted.
class VdxAICarController : public Component {
  TAIGA_COMPONENT(VdxAICarController)
 public:
  Ref<VdxCarControllerV2> carController;          ///< the driven truck (same object), found on the first frame
  Ref<RigidBody> rigid;                           ///< its body
  Ref<VdxAIWaypointsContainer> waypointsContainer;  ///< the scene's first container, found on the first frame
  int currentWaypoint = 0;                        ///< index of the waypoint driven to
  int obstacleLayers = -1;                        ///< layer bits the obstacle rays hit; -1 all
  int wideRayLength = 20;                         ///< m, the two rays at +-25 degrees
  int tightRayLength = 20;                        ///< m, the two rays at +-7 degrees
  int sideRayLength = 3;                          ///< m, the two rays at +-90 degrees
  float newInputSteer = 0;                        ///< avoidance steer of the rays, positive right
  bool raycasting = false;                        ///< some ray hit in the last step
  float resetTime = 0;                            ///< s stuck
  float steerInput = 0;                           ///< wanted steer, -1..1
  float motorInput = 0;                           ///< wanted throttle, 0..1
  float brakeInput = 0;                           ///< wanted brake, 0..1
  bool limitSpeed = false;                        ///< fade the throttle out near maximumSpeed
  float maximumSpeed = 100;                       ///< km/h
  bool smoothedSteer = true;                      ///< move the truck's steer gradually
  float maximumSpeedInBrakeZone = 0;              ///< km/h, target of the zone the truck is in
  bool inBrakeZone = false;
  int lap = 0;                                    ///< completed laps
  int totalWaypointPassed = 0;
  int nextWaypointPassRadius = 40;                ///< m, horizontal distance at which a waypoint counts as passed
  bool ignoreWaypointNow = false;                 ///< the avoidance steer replaces the waypoint steer
  Ref<NavMeshAgent> navigator;                    ///< plans the path to the current waypoint
  Ref<SceneObject> navigatorObject;               ///< the "Navigator" child

  /// Seconds stuck before reverse is engaged, and the time at which it ends.
  static constexpr float kReverseAfter = 4;
  static constexpr float kForwardAgainAfter = 6;

  static void Reflect(TypeBuilder<VdxAICarController>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;

  /// The four steps of a physics step (public for tests).
  void Navigation();
  void FixedRaycasts();
  void ApplyTorques();
  void Resetting();

  /// Every AI driver's state for the run report's "ai" section (registered by the first driver).
  static void RegisterReport();

 private:
  float WaypointSteer(Vector3 target) const;
  Vector3 FrontAxleLocal() const;
  float RayHitDistance(Vector3 origin, float angle, float length, bool& hit) const;
};

}  // namespace taiga
