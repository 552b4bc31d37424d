/*
 * Turns waypoints, obstacle rays and brake zones into pedal and steer inputs for a truck. Each
 * physics step runs four stages in a fixed order: Navigation decides the wanted inputs,
 * FixedRaycasts measures obstacles, ApplyTorques writes to the truck and Resetting handles the
 * reverse gear. The stages share member fields, so the avoidance steer that Navigation reads was
 * measured one step earlier, and a gear change made by Resetting reaches the pedals in the next
 * step. Trigger callbacks set the brake zone state between steps.
 */
#include "world/VdxAICarController.h"

#include "platform/engine/RunReport.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "vehicle/VdxCarControllerV2.h"
#include "world/VdxAIBrakeZone.h"
#include "world/VdxAIWaypointsContainer.h"

namespace taiga {

TAIGA_REGISTER(VdxAICarController)

namespace {
constexpr float kWaypointSteerGain = 1.5f;
constexpr float kStuckSpeed = 15;        ///< km/h: at most this (and creeping forward) counts as stuck
constexpr float kStuckForward = 1;       ///< m/s of forward velocity
constexpr float kUnstuckSpeed = 25;      ///< km/h: reached in reverse, the driver goes forward again
constexpr float kSteerRate = 15;         ///< fraction per second the truck's steer follows
constexpr float kIgnoreWaypointAbove = 0.5f;

/// The six obstacle rays: angle from the nose (degrees, positive right), weight, and which length field.
enum class RayKind { Wide, Tight, Side };
struct Ray {
  float angle;
  float weight;
  RayKind kind;
};
// The wide pair carries half the weight of the others. The sign of the angle also tells
// RayContribution which side the ray looks to.
constexpr Ray kRays[] = {{25, 0.5f, RayKind::Wide},  {-25, 0.5f, RayKind::Wide}, {7, 1, RayKind::Tight},
                         {-7, 1, RayKind::Tight},    {90, 1, RayKind::Side},     {-90, 1, RayKind::Side}};
}  // namespace

void VdxAICarController::Reflect(TypeBuilder<VdxAICarController>& t) {
  TAIGA_FIELDS(t, VdxAICarController, carController, rigid, waypointsContainer, currentWaypoint,
               obstacleLayers, wideRayLength, tightRayLength, sideRayLength, newInputSteer, raycasting,
               resetTime, steerInput, motorInput, brakeInput, limitSpeed, maximumSpeed, smoothedSteer,
               maximumSpeedInBrakeZone, inBrakeZone, lap, totalWaypointPassed, nextWaypointPassRadius,
               ignoreWaypointNow);
}

// Looks the truck up locally because carController is not filled until the first frame.
void VdxAICarController::OnCreated() {
  if (VdxCarControllerV2* car = GetComponent<VdxCarControllerV2>()) {
    car->AIController = true;
    car->canEngineStall = false;
    car->autoReverse = true;
  }
  RegisterReport();
}

void VdxAICarController::OnFirstFrame() {
  carController = GetComponent<VdxCarControllerV2>();
  rigid = GetComponent<RigidBody>();
  // A loop handed over before the first frame (a spawn point's own loop, on a map with several) is
  // kept; otherwise the first loop in the scene is driven.
  if (!waypointsContainer) waypointsContainer = FindObjectOfType<VdxAIWaypointsContainer>();
  // The agent lives on a child so that it can be moved to the front axle without touching the
  // truck's own transform.
  SceneObject* child = Engine::Current().CreateObject("Navigator", &transform());
  child->transform().SetLocalPosition(Vector3::zero());
  child->transform().SetLocalRotation(Quaternion::identity());
  NavMeshAgent* agent = child->AddComponent<NavMeshAgent>();
  agent->radius = 1;
  agent->speed = 1;
  agent->height = 1;
  agent->avoidancePriority = 99;
  agent->updatePosition = false;  // the truck carries the agent; it only plans and points the way
  navigatorObject = child;
  navigator = agent;
}

// Position of the front left wheel in the truck's space, or zero without a truck or wheel, which
// puts the navigator at the truck's origin.
Vector3 VdxAICarController::FrontAxleLocal() const {
  WheelCollider* wheel = carController ? carController->FrontLeftWheelCollider.get() : nullptr;
  if (!wheel) return Vector3::zero();
  return transform().InverseTransformPoint(wheel->transform().position());
}

void VdxAICarController::OnFrame() {
  if (!navigatorObject) return;
  const Vector3 axle = FrontAxleLocal();
  // Only height and length are taken from the left wheel; x stays 0 so that the agent plans from
  // the truck's centre line.
  navigatorObject->transform().SetLocalPosition({0, axle.y, axle.z});
}

void VdxAICarController::OnPhysicsStep() {
  // While control is off nothing is written: the truck keeps its last inputs and the stuck time
  // stands still.
  if (!carController || !carController->canControl) return;
  Navigation();
  FixedRaycasts();
  ApplyTorques();
  Resetting();
}

// Takes the sideways part of the wanted direction in the truck's space as the steer. A unit
// direction 20 degrees to the right has x = 0.34 and gives 0.51; full lock is reached from x =
// 0.67, about 42 degrees.
float VdxAICarController::WaypointSteer(Vector3 target) const {
  Vector3 desired = navigator ? navigator->desiredVelocity() : Vector3::zero();
  // Off the navigation mesh the agent gives no direction; the driver then heads straight for the
  // waypoint instead of driving blind.
  if (!navigator || !navigator->isOnNavMesh()) desired = (target - transform().position()).normalized();
  const Vector3 local = transform().InverseTransformDirection(desired);
  return Mathf::Clamp(local.x * kWaypointSteerGain, -1.0f, 1.0f);
}

void VdxAICarController::Navigation() {
  if (!waypointsContainer || waypointsContainer->waypoints.empty() || !carController) return;
  auto& points = waypointsContainer->waypoints;
  // An index that does not fit the loop, for instance one set by content for a longer loop,
  // restarts at the first waypoint.
  if (currentWaypoint < 0 || currentWaypoint >= int(points.size())) currentWaypoint = 0;
  Transform* waypoint = points[currentWaypoint].get();
  if (!waypoint) return;
  // The waypoint is brought to the truck's height, so a point placed above or below the road can
  // still come within the pass radius.
  const Vector3 target = {waypoint->position().x, transform().position().y, waypoint->position().z};
  const Vector3 offset = transform().InverseTransformPoint(target);

  const float waypointSteer = WaypointSteer(waypoint->position());
  // The destination is set only when it differs, so the agent is not given the same target again
  // on every physics step.
  if (navigator && navigator->destination() != waypoint->position()) navigator->SetDestination(waypoint->position());

  // Decide sees just this snapshot, so whatever the driving rules need from the truck or the rays
  // has to be copied in here.
  AIDriverRules::State s;
  s.waypointSteer = waypointSteer;
  s.avoidSteer = newInputSteer;
  s.ignoreWaypoint = ignoreWaypointNow;
  s.reverse = carController->reverseGear;
  s.changingGear = carController->changingGear;
  s.inBrakeZone = inBrakeZone;
  s.brakeZoneSpeed = maximumSpeedInBrakeZone;
  s.speed = carController->speed;
  const AIDriverRules::Pedals p = AIDriverRules::Decide(s);
  steerInput = p.steer;
  brakeInput = p.brake;
  motorInput = p.motor;

  // At most one waypoint is passed per step; several within the radius are counted off over
  // successive steps.
  if (offset.magnitude() < float(nextWaypointPassRadius)) {
    ++currentWaypoint;
    ++totalWaypointPassed;
    // With 5 waypoints, passing index 4 makes the index 5, which wraps to 0 and completes a lap,
    // while totalWaypointPassed keeps counting.
    if (currentWaypoint >= int(points.size())) {
      currentWaypoint = 0;
      ++lap;
    }
  }
}

// Casts one ray, turned by `angle` about the truck's own up axis so that the fan tilts with it on
// slopes. The distance means something only when `hit` is true, since a miss also returns 0.
float VdxAICarController::RayHitDistance(Vector3 origin, float angle, float length, bool& hit) const {
  hit = false;
  const Vector3 direction = Quaternion::AngleAxis(angle, transform().up()) * transform().forward();
  RaycastHit h;
  // Triggers are left out of the cast, so a trigger volume ahead never hides an obstacle behind it.
  if (!Physics::Raycast(origin, direction, h, length, uint32_t(obstacleLayers), false)) return 0;
  // A collider of the truck itself counts as no hit. The comparison relies on this component
  // sitting on the root object of the truck.
  if (!h.transform || &h.transform->root() == &transform()) return 0;
  hit = true;
  return h.distance;
}

// Casts all six rays from the truck's position at front wheel height and adds up their weighted
// contributions. Hits on both sides can offset each other, so raycasting may be true while the
// resulting steer is small.
void VdxAICarController::FixedRaycasts() {
  WheelCollider* wheel = carController ? carController->FrontLeftWheelCollider.get() : nullptr;
  const Vector3 pos = transform().position();
  const Vector3 origin = {pos.x, wheel ? wheel->transform().position().y : pos.y, pos.z};
  float sum = 0;
  bool any = false;
  for (const Ray& ray : kRays) {
    const float length = float(ray.kind == RayKind::Wide    ? wideRayLength
                               : ray.kind == RayKind::Tight ? tightRayLength
                                                            : sideRayLength);
    bool hit = false;
    const float d = RayHitDistance(origin, ray.angle, length, hit);
    any = any || hit;
    sum += AIDriverRules::RayContribution(hit, d, length, ray.weight, ray.angle > 0);
  }
  raycasting = any;
  newInputSteer = any ? sum : 0.0f;
  // The waypoint is dropped only for a strong avoidance steer: a sum of 0.5 still leaves it in
  // force, 0.6 or -0.6 does not.
  ignoreWaypointNow = any && Mathf::Abs(newInputSteer) > kIgnoreWaypointAbove;
}

// Needs carController to be set, which OnPhysicsStep checks before calling; the same holds for
// Resetting.
void VdxAICarController::ApplyTorques() {
  VdxCarControllerV2& car = *carController;
  const float dt = Time::fixedDeltaTime();
  car.gasInput = car.reverseGear ? 0.0f : AIDriverRules::LimitedThrottle(motorInput, car.speed, limitSpeed, maximumSpeed);
  // Closes a share of the remaining gap each step. With a 0.02 s step that share is 0.3, so a
  // steer going from 0 to 1 passes 0.3 and then 0.51.
  if (smoothedSteer) car.steerInput = Mathf::Lerp(car.steerInput, steerInput, kSteerRate * dt);
  else car.steerInput = steerInput;
  // In reverse the brake pedal drives the truck backwards.
  car.brakeInput = car.reverseGear ? motorInput : brakeInput;
}

// Uses one timer for both phases: it engages reverse at 4 s and, still running while the truck
// backs up slowly, ends it at 6 s.
void VdxAICarController::Resetting() {
  VdxCarControllerV2& car = *carController;
  const float dt = Time::fixedDeltaTime();
  // The time only adds up here and is not cleared by a short movement, so separate slow spells
  // count together until the reset below.
  if (car.speed <= kStuckSpeed && car.LocalVelocity().z < kStuckForward) resetTime += dt;
  if (resetTime >= kReverseAfter) car.reverseGear = true;
  // Comes after the reverse check so that it wins when both hold. Reaching 25 km/h in either
  // direction also clears the stuck time.
  if (resetTime >= kForwardAgainAfter || car.speed >= kUnstuckSpeed) {
    car.reverseGear = false;
    resetTime = 0;
  }
}

// The target speed is copied on entry, so changing the zone's value later does not affect a driver
// already inside.
void VdxAICarController::OnTriggerEnter(Collider& other) {
  if (VdxAIBrakeZone* zone = other.GetComponent<VdxAIBrakeZone>()) {
    inBrakeZone = true;
    maximumSpeedInBrakeZone = zone->targetSpeed;
  }
}

void VdxAICarController::OnTriggerLeave(Collider& other) {
  if (other.GetComponent<VdxAIBrakeZone>()) {
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0;
  }
}

void VdxAICarController::RegisterReport() {
  // The section looks the drivers up each time it runs and captures none, so it holds no pointer
  // to a driver that may be destroyed.
  RunReport::SetSection("ai", [] {
    Json trucks = Json::array();
    for (VdxAICarController* ai : Engine::Current().FindObjectsOfType<VdxAICarController>())
      trucks.push_back({{"name", ai->object().name},
                        {"currentWaypoint", ai->currentWaypoint},
                        {"lap", ai->lap},
                        {"totalWaypointPassed", ai->totalWaypointPassed},
                        {"speed", ai->carController ? ai->carController->speed : 0.0f},
                        {"resetTime", ai->resetTime}});
    return trucks;
  });
}

}  // namespace taiga
