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
  if (phase_ == Phase::Reversing) BackOut(*car, dt);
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
  const float pitch = std::asin(Mathf::Clamp(transform().forward().y, -1.0f, 1.0f)) * Mathf::kRad2Deg;
  if (std::abs(pitch) > slopeAngle) v = Mathf::Min(v, slopeSpeed);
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
  const Vector3 aim = route_.PointAhead(lookAhead + kLookPerSpeed * ms);
  const float target = TargetSpeed(car);
  Pedals(car, target);
  car.steerInput = Mathf::Lerp(car.steerInput, Steer(car, aim), kSteerFollow * dt);
  if (car.reverseGear && !car.changingGear) car.StartRoutine("ChangingGear", 0);

  // The way on lies behind the truck (it starts facing off, or overshot a turn): back round first.
  const Vector3 local = transform().InverseTransformPoint(aim);
  const float off = std::abs(std::atan2(local.x, local.z)) * Mathf::kRad2Deg;
  if (off > kTurnRoundAbove && std::abs(car.LocalVelocity().z) * kMsToKmh < kTurnRoundSpeed && car.engineRunning) {
    phase_ = Phase::Reversing;
    phaseTime_ = 0;
    if (!car.changingGear) car.StartRoutine("ChangingGear", -1);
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
    phase_ = Phase::Reversing;
    phaseTime_ = 0;
    stuckTime_ = 0;
    car.StartRoutine("ChangingGear", -1);
  }
}

void Autopilot::BackOut(VdxCarControllerV2& car, float dt) {
  phaseTime_ += dt;
  const Vector3 aim = route_.PointAhead(lookAhead);
  car.gasInput = 0;
  car.brakeInput = car.reverseGear ? kReverseBrake : 0.0f;  // in reverse the brake pedal drives
  // Backing out with the wheels turned the other way swings the nose towards the route.
  car.steerInput = Mathf::Lerp(car.steerInput, -Steer(car, aim), kSteerFollow * dt);
  const Vector3 local = transform().InverseTransformPoint(aim);
  const float off = std::abs(std::atan2(local.x, local.z)) * Mathf::kRad2Deg;
  // Long enough to come clear, and on until the way on is ahead again (within limits).
  if (phaseTime_ < reverseFor || (off > kFacingAgain && phaseTime_ < kLongestReverse * reverseFor)) return;
  if (!car.changingGear) car.StartRoutine("ChangingGear", 0);
  phase_ = Phase::Driving;
  Plan(plannedTarget_);
}

}  // namespace taiga
