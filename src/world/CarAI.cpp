#include "world/CarAI.h"

#include <algorithm>
#include <cmath>

#include "core/Tags.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "world/BotController.h"
#include "world/TrafficManager.h"
#include "world/Waypoint.h"
#include "world/map/TerrainRecipe.h"

namespace taiga {

TAIGA_REGISTER(CarAI)

namespace {
constexpr float kRayHeight = 1;        ///< m above the car's position
constexpr float kSideRayOffsetZ = 1;   ///< m along the world z axis
constexpr float kSetBoxDelay = 1;      ///< s
constexpr float kCrawlSpeed = 2;       ///< m/s after an action
constexpr int kActionMin = 3, kActionMaxExclusive = 12;  ///< whole seconds 3..11
constexpr float kGroundProbeUp = 2.5f; ///< m above the car the ground ray starts
constexpr float kGroundProbeLength = 8;
constexpr float kGroundProbeInside = 0.9f;  ///< m above the car's base: inside its solid box, above a deck's lip
constexpr float kSnapAbove = 0.3f;          ///< m the ground may have risen under the car since the last cast
constexpr float kSnapBelow = 0.5f;          ///< m it may have fallen, for the cheap cast to be taken as it is
constexpr float kGroundRecast = 0.35f;      ///< m of travel after which the ground is cast for again
constexpr float kGroundFlatEnough = 0.3f;   ///< up component of a face normal the plane is extrapolated on
constexpr float kAlongLine = 0.5f;          ///< cosine: a car heads within 60 degrees of a stop line's lane
constexpr float kStanding = 0.5f;           ///< m/s under which a vehicle in the way stands
constexpr float kPassLaneHalf = 2.5f;       ///< m to either side of the other lane's middle looked at for cars
constexpr float kCarHalfWidth = 0.9f;       ///< m
constexpr float kPassRayBeyond = 15;        ///< m the way through the other lane is looked along past the vehicle
constexpr float kPassAim = 6;               ///< m ahead the car steers at in the other lane
constexpr float kPassRoom = 8;              ///< m from the car to the vehicle it needs to pull out round it
constexpr float kLongestPass = 20;          ///< s after which a pass ends (the vehicle drove off beside the car)
constexpr float kNodeAheadToReturn = 8;     ///< m the node must lie ahead for the car to turn back into its lane
}  // namespace

void CarAI::Reflect(TypeBuilder<CarAI>& t) {
  TAIGA_FIELDS(t, CarAI, Action, Walk, Run, speed, citySpeed, highWaySpeed, damping, ragdoll, inCity,
               possibleNodes, curNode, preNode, newNode, doesActions, dontBackTrack, doesAnimations,
               dontDestroy, defSpeed, waitForMove, playerCloseToCar, stickToGround)
      .Method("SetBox", &CarAI::SetBox)
      .Method("MoveCar", &CarAI::MoveCar)
      .Method("DoAction", &CarAI::DoAction);
}

bool CarAI::IsWatched(const Collider& c) {
  return c.CompareTag(Tags::kPlayer) || c.CompareTag(Tags::kTrailer) || c.CompareTag(Tags::kCarToEvacuate);
}

std::string CarAI::StopReason() const {
  if (speed != 0) return "";
  switch (stop_) {
    case Stop::CarAhead: return "car ahead";
    case Stop::Player: return "player";
    case Stop::Light: return "light";
    case Stop::Action: return "action";
    case Stop::None: break;
  }
  return "";
}

// ---- Placing ---------------------------------------------------------------------------------------

void CarAI::OnCreated() { order_ = nextOrder_++; }

void CarAI::Init() {
  curNode = FindStartNode();
  anim = nullptr;
  UpdateSpeeds(true);
  carCollider = GetComponentInChildren<BoxCollider>();
  if (carCollider) carCollider->SetEnabled(false);
  Invoke("SetBox", kSetBoxDelay);
}

void CarAI::SetBox() {
  if (carCollider) carCollider->SetEnabled(true);
}

SceneObject* CarAI::FindStartNode() {
  SceneObject* best = nullptr;
  float bestDistance = Mathf::kInfinity;
  if (BotController::Instance)
    for (const Ref<SceneObject>& node : BotController::Instance->nodes) {
      if (!node) continue;
      const float d = Vector3::Distance(transform().position(), node->transform().position());
      if (d < bestDistance) {
        bestDistance = d;
        best = node.get();
      }
    }
  return best ? best : &object();
}

void CarAI::UpdateSpeeds(bool inCityNow) {
  inCity = inCityNow;
  defSpeed = speed = inCityNow ? citySpeed : highWaySpeed;
}

// ---- Every frame -----------------------------------------------------------------------------------

void CarAI::OnFrame() {
  if (playerCloseToCar) {
    speed = 0;
    stop_ = Stop::Player;
    return;
  }
  const Vector3 pos = transform().position();
  const Vector3 up{0, kRayHeight, 0};
  // Only vehicles and volumes can stop a car, never the ground or a building (no static solid carries
  // a watched tag), and the car's own colliders are skipped anyway: the rays leave both out.
  const RayFilter lookOut{.ignore = OwnBody(), .targets = RayTargets::NoStaticSolids};
  watched_ = nullptr;
  bool obstacle = FindObstacle(Physics::RaycastAll(pos + up, transform().forward(), kForwardRay, lookOut), false);
  RigidBody* standingAhead =
      obstacle && watched_ && watched_->velocity().magnitude() < kStanding && watchedAt_ >= kPassRoom ? watched_.get() : nullptr;
  obstacle = FindObstacle(
      Physics::RaycastAll(pos + up + Vector3(0, 0, kSideRayOffsetZ), transform().right(), kSideRay, lookOut), obstacle);
  // The one ray ahead runs down the car's middle: a truck whose corner is in the car's way (its rear
  // swinging out as it turns off) would be rammed. Two more, along the car's sides, look for vehicles.
  if (!obstacle)
    for (float side : {-kCarHalfWidth, kCarHalfWidth})
      if (VehicleOn(Physics::RaycastAll(pos + up + transform().right() * side, transform().forward(), kForwardRay, lookOut))) {
        speed = 0;
        stop_ = Stop::Player;
        obstacle = true;
        break;
      }
  if (!obstacle)
    if (CarAI* ahead = CarAheadOnTheLane()) {
      trafficCar = ahead;
      if (!GoesFirst(*ahead)) {
        speed = 0;
        stop_ = Stop::CarAhead;
        obstacle = true;
      }
    }
  if (!obstacle)
    if (CarAI* older = OverlappedBy()) {
      speed = 0;
      stop_ = Stop::CarAhead;
      trafficCar = older;
      obstacle = true;
    }
  ConsiderPassing(obstacle ? standingAhead : nullptr, Time::deltaTime());
  if (!obstacle && speed != defSpeed && !waitForMove) {
    waitForMove = true;
    StartRoutine("MoveCar");
  }
  if (!curNode) {
    object().SetActive(false);
    return;
  }
  const float dt = Time::deltaTime();
  // The pose is worked out here and written once: a car has many parts below it.
  const Quaternion rotation = Turned(dt);
  if (Vector3::Distance(transform().position(), Target(false)) > kArriveDistance) {
    Vector3 pos = transform().position() + rotation * Vector3::forward() * (speed * dt);
    if (stickToGround) pos.y = GroundBelow(pos);
    transform().SetPositionAndRotation(pos, rotation);
  } else {
    transform().SetRotation(rotation);
    Arrive();
  }
}

Quaternion CarAI::Turned(float dt) const {
  const Vector3 toNode = Target(true) - transform().position();
  if (toNode.magnitude() < 1e-4f) return transform().rotation();
  return Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(toNode), dt * damping);
}

float CarAI::GroundBelow(Vector3 pos) {
  // Between casts the ground is the plane of the last hit: exact on the flat faces of the terrain,
  // ramps and decks, and off by at most kGroundRecast x the change of slope where two faces meet.
  if (groundKnown_ && groundNormal_.y > kGroundFlatEnough &&
      (pos.x - groundCastAt_.x) * (pos.x - groundCastAt_.x) + (pos.z - groundCastAt_.z) * (pos.z - groundCastAt_.z) <
          kGroundRecast * kGroundRecast)
    return groundPoint_.y -
           (groundNormal_.x * (pos.x - groundPoint_.x) + groundNormal_.z * (pos.z - groundPoint_.z)) / groundNormal_.y;
  // Only static ground carries a car: never another vehicle or the car itself.
  const RayFilter ground{.queryTriggers = false, .ignore = OwnBody(), .targets = RayTargets::StaticSolidsOnly};
  // Cheap case first: from a little above the car's base (above the lip of a bridge deck, whose top
  // stands up to half a metre over the road that leads onto it: a ray that starts inside the deck does
  // not see it) the first static hit below is the ground, unless the ground rose more than kSnapAbove
  // since the last cast, or the hit lies more than kSnapBelow down (a drop, or a thicker step the ray
  // started under); then the ray from higher up tells.
  RaycastHit hit;
  const bool found =
      (Physics::Raycast(pos + Vector3(0, kGroundProbeInside, 0), Vector3::down(), hit, kGroundProbeLength, ground) &&
       hit.distance > kGroundProbeInside - kSnapAbove && hit.distance < kGroundProbeInside + kSnapBelow) ||
      Physics::Raycast(pos + Vector3(0, kGroundProbeUp, 0), Vector3::down(), hit, kGroundProbeLength, ground);
  groundKnown_ = found;
  if (!found) return pos.y;
  groundPoint_ = hit.point;
  groundNormal_ = hit.normal;
  groundCastAt_ = pos;
  return hit.point.y;
}

const RigidBody* CarAI::OwnBody() {
  if (!ownBody_) ownBody_ = GetComponent<RigidBody>();
  return ownBody_.get();
}

void CarAI::Arrive() {
  const Waypoint* node = curNode->GetComponent<Waypoint>();
  if (node && doesActions && node->actionNode) {
    stop_ = Stop::Action;
    StartRoutine("DoAction");
  }
  if (node && node->trafficNode && node->redLight) {
    stop_ = Stop::Light;
    StartRoutine("DoAction");
  }
  curNode = FindNewNode();
  newNode = nullptr;
}

bool CarAI::FindObstacle(const std::vector<RaycastHit>& hits, bool obstacle) {
  for (const RaycastHit& hit : hits) {
    Collider* c = hit.collider;
    if (!c || GoingRound(hit.rigidbody)) continue;
    const bool self = hit.transform && &hit.transform->root() == &transform().root();
    if (!self && c->CompareTag(Tags::kTrafficCar)) {
      CarAI* other = c->GetComponentInParent<CarAI>();
      trafficCar = other;
      if (other && !c->isTrigger && !GoesFirst(*other)) {
        speed = 0;
        stop_ = Stop::CarAhead;
        return true;
      }
    }
    if (IsWatched(*c)) {
      // A watched volume standing still in the road (a crossing's stop line) is a light, not a vehicle,
      // and it holds only the cars coming up to it along its lane: one turning through the crossing
      // may point its ray across another lane's line.
      const bool stopLine = c->isTrigger && !c->attachedRigidbody();
      if (stopLine && hit.transform && !AlongLine(*hit.transform)) continue;
      speed = 0;
      stop_ = stopLine ? Stop::Light : Stop::Player;
      if (!c->isTrigger && c->attachedRigidbody() && (!watched_ || hit.distance < watchedAt_)) {
        watched_ = c->attachedRigidbody();
        watchedAt_ = hit.distance;
      }
      obstacle = true;
    }
  }
  return obstacle;
}

bool CarAI::GoingRound(const RigidBody* body) const {
  // Only while it stands: one that drives off (into the car's way, perhaps) is looked out for again.
  return passing_ && body == passing_.get() && passing_->velocity().magnitude() < kStanding;
}

bool CarAI::VehicleOn(const std::vector<RaycastHit>& hits) const {
  for (const RaycastHit& hit : hits)
    if (hit.collider && !hit.collider->isTrigger && hit.collider->attachedRigidbody() && IsWatched(*hit.collider) &&
        !GoingRound(hit.rigidbody))
      return true;
  return false;
}

bool CarAI::AlongLine(const Transform& line) const {
  const Vector3 mine = transform().forward(), its = line.forward();
  return mine.x * its.x + mine.z * its.z > kAlongLine;
}

bool CarAI::GoesFirst(const CarAI& other) const {
  // Two cars that each stand for the other (nose to flank at a merge or a crossing) would wait for
  // ever: the one made first drives on, the other keeps waiting until it has passed.
  const bool waitsForMe = other.speed == 0 && other.stop_ == Stop::CarAhead && other.trafficCar.get() == this;
  return waitsForMe && order_ < other.order_;
}

CarAI* CarAI::OverlappedBy() const {
  const Vector3 pos = transform().position();
  for (CarAI* other : enabled_)
    if (other != this && other->order_ < order_ &&
        (other->transform().position() - pos).sqrMagnitude() < kOverlap * kOverlap)
      return other;
  return nullptr;
}

bool CarAI::SolidNow() const {
  if (!solidBox_) solidBox_ = carCollider ? carCollider.get() : GetComponent<BoxCollider>();
  const BoxCollider* box = solidBox_.get();
  return box && box->enabled() && !box->isTrigger;
}

CarAI* CarAI::CarAheadOnTheLane() const {
  const Vector3 pos = transform().position();
  Vector3 forward = transform().forward();
  forward.y = 0;
  forward = forward.normalized();
  if (forward == Vector3::zero()) return nullptr;
  const Vector3 right{forward.z, 0, -forward.x};
  CarAI* nearest = nullptr;
  float nearestAhead = kForwardRay + kCarHalfLength;
  for (CarAI* other : enabled_) {
    if (other == this || !other->SolidNow()) continue;
    const Vector3 d = other->transform().position() - pos;
    const float ahead = Vector3::Dot(d, forward);
    if (ahead <= 0 || ahead > nearestAhead || std::abs(Vector3::Dot(d, right)) > kAheadHalfWidth ||
        std::abs(d.y) > kAheadHeight)
      continue;
    nearest = other;
    nearestAhead = ahead;
  }
  return nearest;
}

// ---- Going round a standing vehicle ------------------------------------------------------------------

Vector3 CarAI::LaneForward() const {
  // Between two nodes the lane runs from one to the other; a car that left no node yet drives on the
  // line from where it was put to its node (fixed when a pass starts, so it does not turn with the car).
  Vector3 d = preNode && curNode ? curNode->transform().position() - preNode->transform().position() : passLine_;
  if (!passing_ && !(preNode && curNode) && curNode) d = curNode->transform().position() - transform().position();
  d.y = 0;
  if (d.sqrMagnitude() < 1e-4f) d = Vector3(transform().forward().x, 0, transform().forward().z);
  return d.sqrMagnitude() < 1e-8f ? Vector3::forward() : d.normalized();
}

Vector3 CarAI::Target(bool steer) const {
  const Vector3 node = curNode->transform().position();
  if (!passing_) return node;
  const Vector3 f = LaneForward(), beside = node + Vector3(-f.z, 0, f.x) * kPassOffset;
  if (!steer) return beside;
  // Steered at: the other lane's line a few metres ahead of the car (up to beside the node), so the car
  // pulls out at once however far the node is.
  const float toNode = Vector3::Dot(node - transform().position(), f);
  return beside - f * std::max(0.0f, toNode - kPassAim);
}

void CarAI::ConsiderPassing(RigidBody* standingAhead, float dt) {
  if (passing_) {
    // Back into the lane once the vehicle is well behind and the node ahead leaves room to turn in.
    const Vector3 pos = transform().position(), f = LaneForward();
    const float behind = -Vector3::Dot(passing_->transform().position() - pos, f);
    const float nodeAhead = curNode ? Vector3::Dot(curNode->transform().position() - pos, f) : 0;
    passTime_ += dt;
    if (!passing_->object().activeInHierarchy() || (behind > kPassedBy && nodeAhead > kNodeAheadToReturn) ||
        passTime_ > kLongestPass)
      passing_ = nullptr;
    return;
  }
  if (!standingAhead || standingAhead != standingBehind_.get()) {
    standingBehind_ = standingAhead;
    standingFor_ = 0;
    return;
  }
  standingFor_ += dt;
  if (standingFor_ >= kPassAfter && PassingLaneClear(*standingAhead)) {
    passLine_ = LaneForward();
    passing_ = standingAhead;
    passTime_ = 0;
    standingBehind_ = nullptr;
    standingFor_ = 0;
  }
}

bool CarAI::PassingLaneClear(const RigidBody& vehicle) const {
  const Vector3 pos = transform().position(), f = LaneForward(), left(-f.z, 0, f.x);
  for (const CarAI* other : enabled_) {
    if (other == this) continue;
    const Vector3 d = other->transform().position() - pos;
    const float ahead = Vector3::Dot(d, f), aside = Vector3::Dot(d, left);
    if (ahead > -kPassedBy && ahead < kPassClearAhead && std::abs(aside - kPassOffset) < kPassLaneHalf) return false;
  }
  // The way through: along the other lane's middle and along the car's right side there, from beside
  // the car to past the vehicle.
  const float length = std::max(0.0f, Vector3::Dot(vehicle.transform().position() - pos, f)) + kPassRayBeyond;
  const RayFilter lookOut{.queryTriggers = false, .ignore = ownBody_.get(), .targets = RayTargets::NoStaticSolids};
  RaycastHit hit;
  for (float aside : {kPassOffset, kPassOffset - kCarHalfWidth - 0.3f})
    if (Physics::Raycast(pos + left * aside + Vector3(0, kRayHeight, 0), f, hit, length, lookOut)) return false;
  if (const TerrainRecipe* map = TerrainRecipe::Find(); map && map->built())
    for (float ahead : {0.0f, length * 0.5f, length}) {
      const Vector3 edge = pos + left * (kPassOffset + kCarHalfWidth) + f * ahead;
      if (map->RoadDistance(edge.x, edge.z) > 0) return false;
    }
  return true;
}

SceneObject* CarAI::FindNewNode() {
  const Waypoint* node = curNode ? curNode->GetComponent<Waypoint>() : nullptr;
  possibleNodes = node ? node->possibleNodes : std::vector<Ref<SceneObject>>{};
  if (dontBackTrack && possibleNodes.empty()) {
    object().SetActive(false);
    return preNode.get();
  }
  for (int draw = 0; draw < kMaxDraws && !newNode && !possibleNodes.empty(); ++draw) {
    newNode = possibleNodes[size_t(Random::Range(0, int(possibleNodes.size())))];
    if (dontBackTrack && newNode == preNode) newNode = nullptr;
  }
  preNode = curNode;
  return newNode.get();
}

Routine CarAI::MoveCar() {
  co_await Wait::Seconds(kResumeDelay);
  waitForMove = false;
  speed = defSpeed;
  stop_ = Stop::None;
}

Routine CarAI::DoAction() {
  speed = 0;
  co_await Wait::Seconds(float(Random::Range(kActionMin, kActionMaxExclusive)));
  speed = kCrawlSpeed;
}

void CarAI::OnEnabled() { enabled_.push_back(this); }

void CarAI::OnDisabled() {
  std::erase(enabled_, this);
  // A car switched off while a resume was pending would otherwise never resume after its next stop:
  // the routine died with the deactivation, the flag did not.
  waitForMove = false;
  playerCloseToCar = false;
  stop_ = Stop::None;
  passing_ = standingBehind_ = nullptr;
  standingFor_ = 0;
  groundKnown_ = false;  // it will be put somewhere else
  if (TrafficManager* manager = TrafficManager::instance.get()) manager->CarDeactivated(object());
}

namespace {
// The proximity flag is about vehicles: a standing volume in the road (a crossing's stop line, which the
// rays already obey) is not one, even when the car's own body passes through it.
bool VehicleNear(const Collider& other) {
  return CarAI::IsWatched(other) && !(other.isTrigger && !other.attachedRigidbody());
}
}  // namespace

void CarAI::OnTriggerEnter(Collider& other) {
  // The vehicle being gone round may brush the volume's corner as the car pulls out.
  if (GoingRound(other.attachedRigidbody())) return;
  if (VehicleNear(other)) playerCloseToCar = true;
}

void CarAI::OnTriggerLeave(Collider& other) {
  if (VehicleNear(other)) playerCloseToCar = false;
}

}  // namespace taiga
