#pragma once

#include <memory>

#include "platform/engine/Api.h"
#include "progression/autopilot/AutopilotLanes.h"
#include "progression/autopilot/AutopilotRoute.h"

namespace taiga {

class AutopilotPlanner;
class VdxCarControllerV2;

/// An AI driver for the player's truck: plans on a navigation mesh from the truck to the running
/// mission's target (active checkpoints first, then the finish) and drives there through the truck
/// controller's inputs alone (gas, brake, steer, and the gearbox's reverse when it must back out),
/// within the truck's limits: slower with cargo on, in mud, on slopes, in the rain and at night, slow
/// enough for every corner, and stopping for vehicles ahead. A vehicle that stays standing in its way
/// it passes in the other lane when that lane is clear; a traffic car coming the other way it waits
/// for (the car goes round the truck); from a traffic car that stands for the truck itself it backs off
/// a few metres, straight along the road. It presses nothing on the UI.
///
/// `--autopilot` engages it on every level's truck (Install); development builds get it disengaged
/// with a toggle on the overlay. Reports the "autopilot" section: reached, seconds, stuckEvents,
/// pathLength (and replans).
class Autopilot : public Component {
  TAIGA_COMPONENT(Autopilot)
 public:
  bool engaged = false;        ///< driving; off: the player drives
  float cruiseSpeed = 40;      ///< km/h on open ground
  float deliverySpeed = 18;    ///< km/h with logs or barrels on
  float mudSpeed = 14;         ///< km/h in mud
  float slopeSpeed = 18;       ///< km/h where the truck pitches more than slopeAngle
  float slopeAngle = 8;        ///< degrees
  float lateralGrip = 2.2f;    ///< m/s^2 allowed in corners (dry; rain takes 30 % off)
  float brakeDecel = 2.5f;     ///< m/s^2 planned when slowing for a corner
  float lookAhead = 7;         ///< m of the route ahead steered at, at rest (grows with speed)
  float stuckAfter = 3;        ///< s without moving under throttle before backing out
  float reverseFor = 2.5f;     ///< s of backing out
  float replanOffRoute = 9;    ///< m off the route that make a new plan

  // Run state, as the report shows it.
  bool reached = false;        ///< the mission was won while engaged
  float seconds = 0;           ///< game seconds engaged until reached
  int stuckEvents = 0;         ///< times it had to back out
  float pathLength = 0;        ///< m, the first plan's length
  int replans = 0;             ///< plans made after the first
  int passes = 0;              ///< vehicles passed in the other lane

  /// What the truck does about a vehicle standing in its way.
  enum class Yield { Wait, BackOff, Pass };
  /// What the autopilot knows of a vehicle in its way.
  struct Blocker {
    bool trafficCar = false;      ///< a traffic car (else another vehicle, or a load)
    bool headOn = false;          ///< it faces the truck
    bool waitsForTruck = false;   ///< a traffic car standing for the player's vehicle
    bool queued = false;          ///< a traffic car standing at a light, behind another car or at an action node
    float standing = 0;           ///< s it has stood in the way
    bool otherLaneClear = false;  ///< the other lane is free far enough ahead to pass, and the road wide enough
  };
  /// Wait (a traffic car coming the other way goes round the truck; a queue moves on), back off straight
  /// (a traffic car ahead standing for the truck itself), or pass in the other lane (anything else that
  /// has stood kPassAfter s, when the other lane is clear).
  static Yield YieldTo(const Blocker& b);
  static constexpr float kPassAfter = 4;  ///< s
  static void Reflect(TypeBuilder<Autopilot>& t);
  ~Autopilot() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnOverlay() override;
  void OnDisabled() override;

  /// Engages or releases it (releasing hands the pedals back with nothing pressed).
  void SetEngaged(bool on);
  /// Forgets the plan and the run so far, so that the next step plans afresh from where the truck is now
  /// (one put elsewhere after the level started, as --spawn does).
  void Restart();
  /// The target driven to now: the nearest active unreached checkpoint, else the nearest active finish.
  bool FindTarget(Vector3& out) const;
  const AutopilotRoute& route() const { return route_; }

  /// With `--autopilot` (or in a development build, disengaged) puts an Autopilot on the player's truck
  /// of every scene the engine loads, and registers the report section.
  static void Install(Engine& engine);
  /// The truck of the loaded level: the level controller's player, else the first "Player" truck.
  static VdxCarControllerV2* PlayerTruck(Engine& engine);

 private:
  enum class Phase { Waiting, Driving, Reversing, Turning };
  void Plan(Vector3 target);
  void Drive(VdxCarControllerV2& car, float dt);
  void BackOut(VdxCarControllerV2& car, float dt);
  void TurnForward(VdxCarControllerV2& car, float dt);
  void Begin(VdxCarControllerV2& car, Phase phase);  ///< enters a phase, asking for its gear
  void ChooseLowGear(VdxCarControllerV2& car, float dt);
  float OffHeading(Vector3 point) const;  ///< degrees between the truck's heading and a point
  float TargetSpeed(const VdxCarControllerV2& car);  ///< km/h; notes whether a vehicle blocks the way
  float Steer(const VdxCarControllerV2& car, Vector3 point) const;
  /// The vehicle whose body the ray ahead meets within `range` (not the one being passed), or null.
  SceneObject* VehicleAhead(const VdxCarControllerV2& car, float range) const;
  Blocker Describe(SceneObject& vehicle) const;
  /// No traffic car in the other lane from just behind the truck to far ahead, no other vehicle in it
  /// close ahead, and the road wide enough for the truck to drive there.
  bool OtherLaneClear(const SceneObject& vehicle) const;
  /// Decides about a vehicle in the way once the truck stands behind it.
  void GiveWay(VdxCarControllerV2& car, float dt);
  void Pedals(VdxCarControllerV2& car, float targetKmh);

  std::unique_ptr<AutopilotPlanner> planner_;
  AutopilotRoute route_;
  AutopilotLanes lanes_;      ///< the map's two-lane roads, once the map is built
  Phase phase_ = Phase::Waiting;
  Vector3 plannedTarget_;
  bool hasPlan_ = false;
  float stuckTime_ = 0;
  bool blocked_ = false;      ///< a vehicle stands in the way ahead
  float blockedTime_ = 0;
  Ref<SceneObject> blocker_;  ///< the vehicle in the way
  float standingFor_ = 0;     ///< s the vehicle in the way has stood
  Ref<SceneObject> passing_;  ///< the vehicle being passed in the other lane
  float passTime_ = 0;
  bool backStraight_ = false; ///< this backing off keeps the wheels straight
  float phaseTime_ = 0;
  float stillTime_ = 0;       ///< s not moving while backing or turning
  float firmTime_ = 0;        ///< s on firm, level ground
  bool lowGearTaken_ = false; ///< the low gear on is the autopilot's
  float targetCheck_ = 0;
  float wheelbase_ = 3;
};

}  // namespace taiga
