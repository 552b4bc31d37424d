#include "progression/autopilot/Autopilot.h"

#include <cmath>

#include "core/ItemType.h"
#include "core/Tags.h"
#include "platform/engine/RunReport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Overlay.h"
#include "progression/level/Checkpoint.h"
#include "progression/level/FinishMission.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelReport.h"
#include "progression/level/TaskController.h"
#include "vehicle/VdxCarControllerV2.h"
#include "world/CarAI.h"
#include "world/map/TerrainRecipe.h"
#include "progression/autopilot/AutopilotLanes.h"
#include "progression/autopilot/AutopilotPlanner.h"

namespace taiga {

TAIGA_REGISTER(Autopilot)

namespace {
constexpr float kMsToKmh = 3.6f;
constexpr float kRetargetPeriod = 0.5f;  ///< s between looks for a moved target
constexpr float kTargetMoved = 3;        ///< m a target must move to be planned anew
constexpr float kSteerFollow = 10;       ///< per second the steer follows the wanted value
constexpr float kRainFactor = 0.8f, kNightFactor = 0.85f, kRainGrip = 0.7f, kMudGrip = 0.7f;
constexpr float kTopSpeedShare = 0.85f;  ///< of the truck's maxspeed
constexpr float kCornerRange = 60;       ///< m of route looked at for corners
constexpr float kGoalDecel = 1.5f;       ///< m/s^2 towards the goal
constexpr float kGoalSpeed = 10;         ///< km/h kept on entering the goal
constexpr float kSharpHeading = 50;      ///< degrees off the route: turn slowly
constexpr float kSharpTurnSpeed = 12;    ///< km/h
constexpr float kMinSpeed = 6;           ///< km/h kept while nothing blocks the way
constexpr float kStopGap = 7;            ///< m kept to a vehicle ahead, plus the braking distance
constexpr float kBlockedDecel = 3;       ///< m/s^2 for that braking distance
constexpr float kStillSpeed = 0.4f;      ///< m/s: the truck is not moving
constexpr float kReverseBrake = 0.8f;    ///< brake pedal that drives the truck back in reverse
constexpr float kDeliveryGas = 0.55f;    ///< gas limit with cargo on
constexpr float kDeliveryOver = 1.5f;    ///< km/h over its speed a truck with cargo on brakes at
constexpr float kLookPerSpeed = 0.35f;   ///< s: the aim point moves ahead with speed
constexpr float kGiveWayAfter = 6;       ///< s waiting for another vehicle (an AI truck) before backing away
constexpr float kGiveUpWaiting = 30;     ///< s waiting for a traffic car before backing out round it
constexpr float kBackOffAfter = 2;       ///< s behind a traffic car that stands for the truck before backing off
constexpr float kStandingSpeed = 0.5f;   ///< m/s: a vehicle in the way stands
constexpr float kLaneWidth = 3.8f;       ///< m between the middles of the two lanes
constexpr float kPassLookCars = 150;     ///< m of the other lane ahead free of traffic cars to pass
constexpr float kPassLookVehicles = 40;  ///< m of the other lane ahead free of any vehicle to pass
constexpr float kPassedBy = 10;          ///< m the passed vehicle's middle is behind the truck's: back in lane
constexpr float kLongestPass = 40;       ///< s a pass is given up after
constexpr float kTurnRoundAbove = 110;   ///< degrees: the way on is behind, back round
constexpr float kTurnRoundSpeed = 6;     ///< km/h below which it does so
constexpr float kFacingAgain = 60;       ///< degrees: backing round ends within this
constexpr float kLongestReverse = 3;     ///< x reverseFor: backing round ends at the latest
constexpr float kLabourSpeed = 8;        ///< km/h under which a truck on a climb at full gas labours
constexpr float kLabourGas = 0.9f;       ///< gas pedal counted as full
constexpr float kFirmGroundFor = 3;      ///< s of firm, level ground before low gear is let go

// On a road with a lane each way the truck keeps to the middle of the right one, where oncoming
// traffic is not: the route itself runs wherever the navigation mesh found it, down the middle, along
// an edge or in the left lane. Passing, it keeps to the left one (`side` -1) instead.
Vector3 KeepLane(const AutopilotLanes& lanes, Vector3 from, Vector3 aim, float side) {
  Vector3 lane;
  if (lanes.Lane(aim, aim - from, side, lane)) return {lane.x, aim.y, lane.z};
  return aim;
}

// The speed of a vehicle in the way: a traffic car's own, else its body's.
float SpeedOf(const SceneObject& vehicle) {
  if (const CarAI* ai = vehicle.GetComponent<CarAI>()) return std::abs(ai->speed);
  if (const RigidBody* body = vehicle.GetComponent<RigidBody>()) return body->velocity().magnitude();
  return 0;
}

bool Delivery() {
  GameManager* gm = GameManager::instance.get();
  if (!gm || !gm->taskController) return false;
  const ItemType item = gm->taskController->currentTask.actionRequired;
  return item == ItemType::LogDelivery || item == ItemType::BarrelDelivery;
}

const Task* CurrentTask() {
  GameManager* gm = GameManager::instance.get();
  return gm && gm->taskController ? &gm->taskController->currentTask : nullptr;
}

float FlatDistance(Vector3 a, Vector3 b) { return Vector3(b.x - a.x, 0, b.z - a.z).magnitude(); }

// Drives backwards with `amount` of pedal once in reverse: the brake pedal with the automatic gearbox,
// the gas with the manual one (low gear or the diff lock engaged).
void ReversePedal(VdxCarControllerV2& car, float amount) {
  const float pedal = car.reverseGear ? amount : 0.0f;
  car.gasInput = car.automaticGear ? 0.0f : pedal;
  car.brakeInput = car.automaticGear ? pedal : 0.0f;
}

float Pitch(const Transform& t) { return std::asin(Mathf::Clamp(t.forward().y, -1.0f, 1.0f)) * Mathf::kRad2Deg; }

}  // namespace

void Autopilot::Reflect(TypeBuilder<Autopilot>& t) {
  TAIGA_FIELDS(t, Autopilot, engaged, cruiseSpeed, deliverySpeed, mudSpeed, slopeSpeed, slopeAngle,
               lateralGrip, brakeDecel, lookAhead, stuckAfter, reverseFor, replanOffRoute);
}

Autopilot::~Autopilot() = default;

// ---- Installing ------------------------------------------------------------------------------------

VdxCarControllerV2* Autopilot::PlayerTruck(Engine& engine) {
  if (GameManager::instance && GameManager::instance->playerTransform)
    if (auto* car = GameManager::instance->playerTransform->object().GetComponent<VdxCarControllerV2>()) return car;
  for (SceneObject* o : engine.FindAllWithTag(Tags::kPlayer))
    if (auto* car = o->GetComponent<VdxCarControllerV2>()) return car;
  return nullptr;
}

void Autopilot::Install(Engine& engine) {
  RunReport::SetSection("autopilot", [] {
    Autopilot* a = Engine::Current().FindObjectOfType<Autopilot>(true);
    if (!a) return Json{{"engaged", false}, {"reached", false}};
    return Json{{"engaged", a->engaged},         {"reached", a->reached},       {"seconds", a->seconds},
                {"stuckEvents", a->stuckEvents}, {"pathLength", a->pathLength}, {"replans", a->replans},
                {"passes", a->passes}};
  });
  engine.sceneLoaded.Add([&engine](const std::string&) {
    const bool on = engine.config().autopilot;
    if (!on && !engine.isDevelopmentBuild()) return;
    VdxCarControllerV2* car = PlayerTruck(engine);
    if (!car || car->GetComponent<Autopilot>()) return;
    car->object().AddComponent<Autopilot>()->SetEngaged(on);
  });
}

// ---- Hooks -------------------------------------------------------------------------------------------

void Autopilot::OnFirstFrame() {
  if (VdxCarControllerV2* car = GetComponent<VdxCarControllerV2>())
    if (car->FrontLeftWheelCollider && car->RearLeftWheelCollider)
      wheelbase_ = Mathf::Max(1.0f, Vector3::Distance(car->FrontLeftWheelCollider->transform().position(),
                                                     car->RearLeftWheelCollider->transform().position()));
}

void Autopilot::SetEngaged(bool on) {
  engaged = on;
  VdxCarControllerV2* car = GetComponent<VdxCarControllerV2>();
  if (!car) return;
  car->AIController = on;
  if (!on) {
    car->gasInput = car->brakeInput = car->steerInput = 0;
    hasPlan_ = false;
    phase_ = Phase::Waiting;
  }
}

void Autopilot::Restart() {
  hasPlan_ = false;
  route_ = {};
  phase_ = Phase::Waiting;
  targetCheck_ = 0;
  stuckTime_ = blockedTime_ = phaseTime_ = stillTime_ = firmTime_ = 0;
  blocked_ = false;
  reached = false;
  seconds = 0;
  stuckEvents = replans = 0;
  pathLength = 0;
}

void Autopilot::OnDisabled() {
  if (engaged)
    if (VdxCarControllerV2* car = GetComponent<VdxCarControllerV2>()) car->AIController = false;
}

void Autopilot::OnOverlay() {
  if (!Engine::Current().isDevelopmentBuild()) return;
  const float w = 150, h = 40;
  if (Overlay::Button({float(Overlay::screenWidth()) - w - 10, 60, w, h}, engaged ? "Autopilot: on" : "Autopilot: off"))
    SetEngaged(!engaged);
}

void Autopilot::OnFrame() {
  // The win pauses the game, so no physics step follows it: the frame notes it.
  if (engaged && !reached && LevelReport::outcome() == "win") reached = true;
}

void Autopilot::OnPhysicsStep() {
  VdxCarControllerV2* car = GetComponent<VdxCarControllerV2>();
  if (!engaged || !car || !car->canControl) return;
  const float dt = Time::fixedDeltaTime();
  car->AIController = true;
  car->handbrakeInput = 0;
  if (!reached) seconds += dt;
  targetCheck_ -= dt;
  if (targetCheck_ <= 0) {
    targetCheck_ = kRetargetPeriod;
    Vector3 target;
    if (FindTarget(target) && (!hasPlan_ || Vector3::Distance(target, plannedTarget_) > kTargetMoved)) Plan(target);
  }
  if (!hasPlan_) {
    car->gasInput = 0;
    car->brakeInput = 1;
    return;
  }
  ChooseLowGear(*car, dt);
  if (phase_ == Phase::Reversing) BackOut(*car, dt);
  else if (phase_ == Phase::Turning) TurnForward(*car, dt);
  else Drive(*car, dt);
}

// ---- Target and plan -------------------------------------------------------------------------------

bool Autopilot::FindTarget(Vector3& out) const {
  const Vector3 here = transform().position();
  float best = Mathf::kInfinity;
  for (Checkpoint* c : Engine::Current().FindObjectsOfType<Checkpoint>())
    if (!c->reached && Vector3::Distance(here, c->transform().position()) < best) {
      best = Vector3::Distance(here, c->transform().position());
      out = c->transform().position();
    }
  if (best < Mathf::kInfinity) return true;
  for (FinishMission* f : Engine::Current().FindObjectsOfType<FinishMission>())
    if (Vector3::Distance(here, f->transform().position()) < best) {
      best = Vector3::Distance(here, f->transform().position());
      out = f->transform().position();
    }
  if (best < Mathf::kInfinity) return true;
  GameManager* gm = GameManager::instance.get();
  if (gm && gm->taskController && gm->taskController->currentTask.radius != 0) {
    out = gm->taskController->transform().position();
    return true;
  }
  return false;
}

void Autopilot::Plan(Vector3 target) {
  if (!planner_) planner_ = std::make_unique<AutopilotPlanner>(Engine::Current());
  route_.Set(planner_->Plan(transform().position(), target));
  plannedTarget_ = target;
  if (hasPlan_) ++replans;
  else pathLength = route_.length();
  hasPlan_ = true;
  if (phase_ == Phase::Waiting) phase_ = Phase::Driving;
}

// ---- Driving -----------------------------------------------------------------------------------------

float Autopilot::Steer(const VdxCarControllerV2& car, Vector3 point) const {
  // Pure pursuit: the arc through the aim point, as a front-wheel angle for the truck's wheelbase.
  const Vector3 local = transform().InverseTransformPoint(point);
  const float distance = Mathf::Max(1.0f, Vector3(local.x, 0, local.z).magnitude());
  const float alpha = std::atan2(local.x, local.z);
  const float wheelAngle = std::atan(2 * wheelbase_ * std::sin(alpha) / distance) * Mathf::kRad2Deg;
  if (car.steerAngle <= 0) return 0;
  if (std::abs(alpha) > Mathf::kPi * 0.5f) return alpha > 0 ? 1.0f : -1.0f;  // behind: full lock towards it
  return Mathf::Clamp(wheelAngle / car.steerAngle, -1.0f, 1.0f);
}

SceneObject* Autopilot::VehicleAhead(const VdxCarControllerV2& car, float range) const {
  const Vector3 origin = transform().position() + transform().up() * 1.0f;
  SceneObject* nearest = nullptr;
  float nearestAt = Mathf::kInfinity;
  for (const RaycastHit& hit : Physics::RaycastAll(origin, transform().forward(), range, Layers::kAllRaycastLayers, false)) {
    // The truck's own parts and cargo are no vehicle ahead, wherever the truck sits in the scene tree.
    if (!hit.transform || hit.transform->IsChildOf(transform()) || hit.distance >= nearestAt) continue;
    SceneObject* vehicle = nullptr;
    if (hit.rigidbody && hit.rigidbody != car.rigid.get()) vehicle = &hit.rigidbody->object();
    else if (hit.collider && hit.collider->CompareTag(Tags::kTrafficCar)) vehicle = &hit.transform->root().object();
    if (!vehicle || vehicle == passing_.get()) continue;
    nearest = vehicle;
    nearestAt = hit.distance;
  }
  return nearest;
}

Autopilot::Yield Autopilot::YieldTo(const Blocker& b) {
  // A car coming the other way stands for the truck in its lane and goes round it when it can; backing
  // away would only put the truck across the road.
  if (b.trafficCar && b.headOn) return Yield::Wait;
  // A car ahead that stands for the truck itself (the truck is in its volume) drives on once it is left
  // room.
  if (b.trafficCar && b.waitsForTruck) return Yield::BackOff;
  if (b.trafficCar && b.queued) return Yield::Wait;
  return b.standing >= kPassAfter && b.otherLaneClear ? Yield::Pass : Yield::Wait;
}

Autopilot::Blocker Autopilot::Describe(SceneObject& vehicle) const {
  Blocker b;
  b.standing = standingFor_;
  if (const CarAI* ai = vehicle.GetComponent<CarAI>()) {
    b.trafficCar = true;
    b.headOn = Vector3::Dot(vehicle.transform().forward(), transform().forward()) < -0.5f;
    const std::string why = ai->StopReason();
    b.waitsForTruck = why == "player";
    b.queued = why == "light" || why == "car ahead" || why == "action";
  }
  b.otherLaneClear = OtherLaneClear(vehicle);
  return b;
}

bool Autopilot::OtherLaneClear(const SceneObject& vehicle) const {
  Vector3 forward = transform().forward();
  forward.y = 0;
  forward = forward.normalized();
  const Vector3 left(-forward.z, 0, forward.x), here = transform().position();
  const Vector3 lane = here + left * kLaneWidth;
  // A road with another lane, beside the vehicle and a little beyond it.
  Vector3 other;
  for (float ahead : {0.0f, 10.0f, 20.0f})
    if (!lanes_.Lane(here + forward * ahead, forward, -1, other)) return false;
  for (const CarAI* ai : Engine::Current().FindObjectsOfType<CarAI>()) {
    const Vector3 d = ai->transform().position() - here;
    const float ahead = Vector3::Dot(d, forward), aside = Vector3::Dot(d, left);
    if (ahead > -kPassedBy && ahead < kPassLookCars && aside > kLaneWidth * 0.5f && aside < kLaneWidth * 1.8f) return false;
  }
  // Nothing else in that lane close ahead, the vehicle passed included (it must not stand across it).
  for (const RaycastHit& hit :
       Physics::RaycastAll(lane + Vector3(0, 1, 0), forward, kPassLookVehicles, Layers::kAllRaycastLayers, false)) {
    if (!hit.transform || hit.transform->IsChildOf(transform())) continue;
    if (hit.rigidbody || &hit.transform->root().object() == &vehicle) return false;
  }
  return true;
}

float Autopilot::TargetSpeed(const VdxCarControllerV2& car) {
  const Task* task = CurrentTask();
  const bool rain = task && task->rain, night = task && task->night;
  const bool mud = GameManager::instance && GameManager::instance->inDirt;
  float v = Delivery() || car.towCoupled ? deliverySpeed : cruiseSpeed;  // a towed car swings out
  if (rain) v *= kRainFactor;
  if (night) v *= kNightFactor;
  v = Mathf::Min(v, car.maxspeed * kTopSpeedShare);
  if (mud) v = Mathf::Min(v, mudSpeed);
  if (std::abs(Pitch(transform())) > slopeAngle) v = Mathf::Min(v, slopeSpeed);
  const float grip = lateralGrip * (rain ? kRainGrip : 1.0f) * (mud ? kMudGrip : 1.0f);
  v = Mathf::Min(v, route_.SpeedLimit(grip, brakeDecel, kCornerRange) * kMsToKmh);
  v = Mathf::Min(v, std::sqrt(2 * kGoalDecel * route_.remaining()) * kMsToKmh + kGoalSpeed);
  const Vector3 aim = transform().InverseTransformPoint(route_.PointAhead(lookAhead));
  if (std::abs(std::atan2(aim.x, aim.z)) * Mathf::kRad2Deg > kSharpHeading) v = Mathf::Min(v, kSharpTurnSpeed);
  v = Mathf::Max(v, kMinSpeed);
  const float ms = car.speed / kMsToKmh;
  SceneObject* blocker = VehicleAhead(car, kStopGap + ms * ms / (2 * kBlockedDecel) + 3);
  if (blocker != blocker_.get() || !blocker || SpeedOf(*blocker) > kStandingSpeed) standingFor_ = 0;
  blocker_ = blocker;
  blocked_ = blocker != nullptr;
  return blocked_ ? 0.0f : v;
}

void Autopilot::Pedals(VdxCarControllerV2& car, float targetKmh) {
  const float forward = car.LocalVelocity().z * kMsToKmh;
  const float error = targetKmh - forward;
  // With cargo on the gas is held back, except where the truck labours well under its speed (a climb).
  const float maxGas = Delivery() && forward > 0.5f * targetKmh ? kDeliveryGas : 1.0f;
  if (targetKmh <= 0) {
    car.gasInput = 0;
    car.brakeInput = 1;
  } else if (error >= 0) {
    car.gasInput = car.changingGear ? 0.0f : Mathf::Clamp(0.3f + 0.07f * error, 0.0f, maxGas);
    car.brakeInput = 0;
  } else if (error >= (Delivery() ? -kDeliveryOver : -3.0f)) {
    // A little over: coast (gas held here would keep the truck up to 3 km/h over its speed for good).
    car.gasInput = car.brakeInput = 0;
  } else {
    car.gasInput = 0;
    car.brakeInput = Mathf::Clamp(-error * 0.05f, 0.15f, Delivery() ? 0.5f : 0.8f);
  }
}

void Autopilot::Drive(VdxCarControllerV2& car, float dt) {
  if (route_.Track(transform().position()) > replanOffRoute) Plan(plannedTarget_);
  const float ms = car.speed / kMsToKmh;
  if (lanes_.empty())
    if (const TerrainRecipe* map = TerrainRecipe::Find(); map && map->built()) lanes_ = AutopilotLanes::Of(*map);
  const Vector3 aim = KeepLane(lanes_, transform().position(), route_.PointAhead(lookAhead + kLookPerSpeed * ms),
                               passing_ ? -1.0f : 1.0f);
  const float target = TargetSpeed(car);
  Pedals(car, target);
  car.steerInput = Mathf::Lerp(car.steerInput, Steer(car, aim), kSteerFollow * dt);
  if (car.reverseGear && !car.changingGear) car.StartRoutine("ChangingGear", 0);

  // The way on lies behind the truck (it starts facing off, or overshot a turn): back round first.
  if (OffHeading(aim) > kTurnRoundAbove && std::abs(car.LocalVelocity().z) * kMsToKmh < kTurnRoundSpeed && car.engineRunning) {
    Begin(car, Phase::Reversing);
    return;
  }
  const bool pushing = car.engineRunning && target > kMinSpeed * 0.5f && car.gasInput > 0.3f;
  if (pushing && std::abs(car.LocalVelocity().z) < kStillSpeed) stuckTime_ += dt;
  else stuckTime_ = Mathf::Max(0.0f, stuckTime_ - dt);
  if (passing_) {
    passTime_ += dt;
    const float behind = -Vector3::Dot(passing_->transform().position() - transform().position(), transform().forward());
    if (behind > kPassedBy || passTime_ > kLongestPass || !passing_->activeInHierarchy()) passing_ = nullptr;
  }
  blockedTime_ = blocked_ ? blockedTime_ + dt : 0.0f;
  GiveWay(car, dt);
  // Wedged, or waiting too long for a vehicle that does not make way: back out round it. A traffic car
  // goes round the truck or moves on with its queue, so it is given long; another vehicle (an AI truck
  // meeting the truck on a track) waits for the truck as much as the truck for it.
  const bool trafficCar = blocker_ && blocker_->GetComponent<CarAI>();
  const bool wedged = stuckTime_ > stuckAfter || blockedTime_ > (trafficCar ? kGiveUpWaiting : kGiveWayAfter);
  if (wedged && FlatDistance(transform().position(), route_.goal()) > 2) {
    blockedTime_ = 0;
    ++stuckEvents;
    Begin(car, Phase::Reversing);
  }
}

void Autopilot::GiveWay(VdxCarControllerV2& car, float dt) {
  SceneObject* blocker = blocker_.get();
  if (!blocked_ || !blocker || std::abs(car.LocalVelocity().z) > kStillSpeed * 2) return;
  standingFor_ += dt;
  switch (YieldTo(Describe(*blocker))) {
    case Yield::Wait:
      break;
    case Yield::BackOff:
      if (standingFor_ < kBackOffAfter) break;
      standingFor_ = 0;
      Begin(car, Phase::Reversing);
      backStraight_ = true;
      break;
    case Yield::Pass:
      passing_ = blocker;
      passTime_ = 0;
      ++passes;
      blocked_ = false;
      blockedTime_ = 0;
      break;
  }
}

void Autopilot::BackOut(VdxCarControllerV2& car, float dt) {
  phaseTime_ += dt;
  const Vector3 aim = route_.PointAhead(lookAhead);
  // A change to reverse asked for while another change was still under way is lost: ask again.
  if (!car.reverseGear && !car.changingGear) car.StartRoutine("ChangingGear", -1);
  ReversePedal(car, kReverseBrake);
  if (backStraight_) {
    // A few metres straight back along the road, out of a traffic car's way.
    car.steerInput = Mathf::Lerp(car.steerInput, 0.0f, kSteerFollow * dt);
    if (phaseTime_ < reverseFor) return;
    Begin(car, Phase::Driving);
    return;
  }
  // Backing out with the wheels turned the other way swings the nose towards the route.
  car.steerInput = Mathf::Lerp(car.steerInput, -Steer(car, aim), kSteerFollow * dt);
  const float off = OffHeading(aim);
  // A truck that cannot back (up a bank, against a wall) turns round forwards instead.
  stillTime_ = car.reverseGear && std::abs(car.LocalVelocity().z) < kStillSpeed ? stillTime_ + dt : 0.0f;
  if (stillTime_ > stuckAfter && off > kFacingAgain) {
    ++stuckEvents;
    Begin(car, Phase::Turning);
    return;
  }
  // Long enough to come clear, and on until the way on is ahead again (within limits).
  if (phaseTime_ < reverseFor || (off > kFacingAgain && phaseTime_ < kLongestReverse * reverseFor)) return;
  Begin(car, Phase::Driving);
  Plan(plannedTarget_);
}

// Forwards on full lock towards the way on, slowly, until it is ahead; a truck that cannot (a wall, a
// tree) backs out again.
void Autopilot::TurnForward(VdxCarControllerV2& car, float dt) {
  phaseTime_ += dt;
  const Vector3 aim = route_.PointAhead(lookAhead);
  if (car.reverseGear && !car.changingGear) car.StartRoutine("ChangingGear", 0);
  Pedals(car, kTurnRoundSpeed);
  const Vector3 local = transform().InverseTransformPoint(aim);
  car.steerInput = Mathf::Lerp(car.steerInput, local.x >= 0 ? 1.0f : -1.0f, kSteerFollow * dt);
  stillTime_ = !car.reverseGear && std::abs(car.LocalVelocity().z) < kStillSpeed ? stillTime_ + dt : 0.0f;
  if (stillTime_ > stuckAfter) {
    ++stuckEvents;
    Begin(car, Phase::Reversing);
    return;
  }
  if (OffHeading(aim) > kFacingAgain && phaseTime_ < kLongestReverse * reverseFor) return;
  Begin(car, Phase::Driving);
  Plan(plannedTarget_);
}

void Autopilot::Begin(VdxCarControllerV2& car, Phase phase) {
  phase_ = phase;
  phaseTime_ = 0;
  backStraight_ = false;
  stillTime_ = 0;
  stuckTime_ = 0;
  const int gear = phase == Phase::Reversing ? -1 : 0;
  if (!car.changingGear && car.reverseGear != (gear == -1)) car.StartRoutine("ChangingGear", gear);
}

float Autopilot::OffHeading(Vector3 point) const {
  const Vector3 local = transform().InverseTransformPoint(point);
  return std::abs(std::atan2(local.x, local.z)) * Mathf::kRad2Deg;
}

// Low gear doubles the drive torque at half the top speed: what a driver takes in mud and snow and on a
// climb where the truck labours. Switched on the level's dashboard switch, and let go again after a
// while on firm, level ground (only when it was the autopilot that took it).
void Autopilot::ChooseLowGear(VdxCarControllerV2& car, float dt) {
  GameManager* gm = GameManager::instance.get();
  if (!gm || gm->PlayerController() != &car) return;
  const bool labouring = std::abs(Pitch(transform())) > slopeAngle && car.speed < kLabourSpeed && car.gasInput > kLabourGas;
  if (gm->inDirt || labouring) {
    firmTime_ = 0;
    if (!gm->lowGearOn() && !car.changingGear) {
      gm->LowGear();
      lowGearTaken_ = true;
    }
    return;
  }
  firmTime_ += dt;
  if (lowGearTaken_ && gm->lowGearOn() && firmTime_ > kFirmGroundFor && !car.changingGear) {
    gm->LowGear();
    lowGearTaken_ = false;
  }
}

}  // namespace taiga
