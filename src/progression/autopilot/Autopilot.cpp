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
#include "world/map/TerrainRecipe.h"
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
constexpr float kLookPerSpeed = 0.35f;   ///< s: the aim point moves ahead with speed
constexpr float kGiveWayAfter = 6;       ///< s waiting for a vehicle ahead before backing away
constexpr float kTurnRoundAbove = 110;   ///< degrees: the way on is behind, back round
constexpr float kTurnRoundSpeed = 6;     ///< km/h below which it does so
constexpr float kFacingAgain = 60;       ///< degrees: backing round ends within this
constexpr float kLongestReverse = 3;     ///< x reverseFor: backing round ends at the latest
constexpr float kLabourSpeed = 8;        ///< km/h under which a truck on a climb at full gas labours
constexpr float kLabourGas = 0.9f;       ///< gas pedal counted as full
constexpr float kFirmGroundFor = 3;      ///< s of firm, level ground before low gear is let go
constexpr float kKeepRight = 1.8f;       ///< m right of the route on a road wide enough: its own lane
constexpr float kHalfTruck = 1.3f;       ///< m from the truck's centre to its side

// On a road wide enough for two lanes the truck keeps to the right one, where oncoming traffic is not:
// the route itself runs wherever the navigation mesh found it, often down the middle or the left lane.
Vector3 KeepRight(Vector3 from, Vector3 aim) {
  const TerrainRecipe* map = TerrainRecipe::Find();
  if (!map || !map->built()) return aim;
  Vector3 along(aim.x - from.x, 0, aim.z - from.z);
  if (along.sqrMagnitude() < 1e-4f) return aim;
  along = along.normalized();
  const Vector3 right(along.z, 0, -along.x);
  const Vector3 lane = aim + right * kKeepRight, side = lane + right * kHalfTruck;
  const bool roomy = map->RoadDistance(aim.x, aim.z) <= 0 && map->RoadDistance(side.x, side.z) <= 0;
  return roomy ? lane : aim;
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
    return Json{{"engaged", a->engaged},    {"reached", a->reached},         {"seconds", a->seconds},
                {"stuckEvents", a->stuckEvents}, {"pathLength", a->pathLength}, {"replans", a->replans}};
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

bool Autopilot::VehicleAhead(const VdxCarControllerV2& car, float range) const {
  const Vector3 origin = transform().position() + transform().up() * 1.0f;
  for (const RaycastHit& hit : Physics::RaycastAll(origin, transform().forward(), range, Layers::kAllRaycastLayers, false)) {
    // The truck's own parts and cargo are no vehicle ahead, wherever the truck sits in the scene tree.
    if (!hit.transform || hit.transform->IsChildOf(transform())) continue;
    if (hit.rigidbody && hit.rigidbody != car.rigid.get()) return true;
    if (hit.collider && hit.collider->CompareTag(Tags::kTrafficCar)) return true;
  }
  return false;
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
  blocked_ = VehicleAhead(car, kStopGap + ms * ms / (2 * kBlockedDecel) + 3);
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
  } else if (error >= -3) {
    car.gasInput = car.changingGear ? 0.0f : Mathf::Clamp(0.3f + 0.07f * error, 0.0f, maxGas);
    car.brakeInput = 0;
  } else {
    car.gasInput = 0;
    car.brakeInput = Mathf::Clamp(-error * 0.05f, 0.15f, Delivery() ? 0.5f : 0.8f);
  }
}

void Autopilot::Drive(VdxCarControllerV2& car, float dt) {
  if (route_.Track(transform().position()) > replanOffRoute) Plan(plannedTarget_);
  const float ms = car.speed / kMsToKmh;
  const Vector3 aim = KeepRight(transform().position(), route_.PointAhead(lookAhead + kLookPerSpeed * ms));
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
  // A vehicle that stays in front (a traffic car waiting for this very truck) is backed away from.
  blockedTime_ = blocked_ ? blockedTime_ + dt : 0.0f;
  const bool wedged = stuckTime_ > stuckAfter || blockedTime_ > kGiveWayAfter;
  if (wedged && FlatDistance(transform().position(), route_.goal()) > 2) {
    blockedTime_ = 0;
    ++stuckEvents;
    Begin(car, Phase::Reversing);
  }
}

void Autopilot::BackOut(VdxCarControllerV2& car, float dt) {
  phaseTime_ += dt;
  const Vector3 aim = route_.PointAhead(lookAhead);
  // A change to reverse asked for while another change was still under way is lost: ask again.
  if (!car.reverseGear && !car.changingGear) car.StartRoutine("ChangingGear", -1);
  ReversePedal(car, kReverseBrake);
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
