#include "cameras/VdxCarCamera.h"

#include <algorithm>

#include "cameras/VdxCamManager.h"
#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"

namespace taiga {

TAIGA_REGISTER(VdxCarCamera)

namespace {
constexpr float kMaxRollTarget = 35;     ///< m/s of side speed counted
constexpr float kRollLimit = 10;         ///< degrees
constexpr float kReverseSwingSpeed = -10;///< forward speed x 3 below which the camera swings about
constexpr float kTowSearchPeriod = 0.25f; ///< s between looks for towed bodies
constexpr float kTowFollow = 3.0f;       ///< per second the draw-back follows the towed body's reach
}  // namespace

void VdxCarCamera::Reflect(TypeBuilder<VdxCarCamera>& t) {
  using C = VdxCarCamera;
  TAIGA_FIELDS(t, C, playerCar, playerRigid, cam, distance, height, heightOffset, heightDamping,
               rotationDamping, useSmoothRotation, minimumFOV, maximumFOV, maximumTilt, tiltAngle);
}

void VdxCarCamera::OnFirstFrame() {
  if (!playerCar) return;
  playerRigid = playerCar->object().GetComponent<RigidBody>();
  cam = GetComponent<Camera>();
  if (VdxCamManager* manager = GetComponent<VdxCamManager>()) manager->target = playerCar;
}

RigidBody* VdxCarCamera::FollowedBody() {
  if (!playerCar) return nullptr;
  RigidBody* body = playerCar->object().GetComponent<RigidBody>();
  if (playerRigid.get() != body) playerRigid = body;
  return body;
}

void VdxCarCamera::OnFrame() {
  RigidBody* body = FollowedBody();
  if (!body) return;
  if (!cam) cam = GetComponent<Camera>();
  Vector3 velocity = body->velocity();
  float side = playerCar->InverseTransformDirection(velocity).x;
  float targetRoll = -Mathf::Clamp(side, -kMaxRollTarget, kMaxRollTarget);
  tiltAngle = Mathf::Lerp(tiltAngle, targetRoll, 2 * Time::deltaTime());
  if (cam) cam->fieldOfView = Mathf::Lerp(minimumFOV, maximumFOV, velocity.magnitude() * 3 / 150);
}

void VdxCarCamera::FindTowed() {
  towed_.clear();
  cargo_.clear();
  RigidBody* own = playerRigid.get();
  const auto partOfVehicle = [&](const Component& c) { return c.transform().IsChildOf(*playerCar); };
  for (ConfigurableJoint* joint : Engine::Current().FindObjectsOfType<ConfigurableJoint>()) {
    RigidBody* other = joint->connectedBody.get();
    if (partOfVehicle(*joint)) {
      // The vehicle's own hitch or tow hand holding something else.
      if (other && other != own && !partOfVehicle(*other)) towed_.push_back(other);
    } else if (own && other == own) {
      // A trailer or towed body holding on to the vehicle.
      if (RigidBody* body = joint->GetComponentInParent<RigidBody>()) towed_.push_back(body);
    }
  }
  // A tow job starts with the truck backed up to the car.
  for (SceneObject* car : Engine::Current().FindAllWithTag(Tags::kCarToEvacuate))
    if (RigidBody* body = car->GetComponent<RigidBody>())
      if (Vector3::Distance(car->transform().position(), playerCar->position()) < kTowNear &&
          std::find(towed_.begin(), towed_.end(), Ref<RigidBody>(body)) == towed_.end())
        towed_.push_back(body);
  // Cargo riding on the vehicle (a load bed takes it in as a child): logs may stick out behind.
  for (RigidBody* body : playerCar->object().GetComponentsInChildren<RigidBody>())
    if (body != own && body->object().tag == Tags::kCargo) cargo_.push_back(body);
}

void VdxCarCamera::AddReach(const RigidBody& body, bool ownCollidersOnly, TowExtent& reach) const {
  for (Collider* c : body.object().GetComponentsInChildren<Collider>()) {
    if (c->isTrigger) continue;
    if (ownCollidersOnly && c->GetComponentInParent<RigidBody>() != &body) continue;  // cargo aboard
    const Transform& t = c->transform();
    const ColliderGeometry g = c->Shape(t.lossyScale());
    const Vector3 half = g.type == ShapeType::Box ? g.size * 0.5f : Vector3::one() * std::max(g.radius, 0.5f * g.height);
    const Vector3 center = Vector3::Scale(c->ShapeCenter(), t.lossyScale());
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 offset{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
      const Vector3 world = t.position() + t.rotation() * (center + offset);
      const Vector3 local = playerCar->InverseTransformPoint(world);
      reach.behind = std::max(reach.behind, -local.z);
      reach.top = std::max(reach.top, local.y);
    }
  }
}

VdxCarCamera::TowExtent VdxCarCamera::TowReach() const {
  TowExtent reach;
  for (const Ref<RigidBody>& body : towed_)
    if (body) AddReach(*body, false, reach);
  return reach;
}

VdxCarCamera::TowExtent VdxCarCamera::CargoOverhang() const {
  TowExtent own, cargo;
  if (playerRigid) AddReach(*playerRigid, true, own);
  for (const Ref<RigidBody>& body : cargo_)
    if (body) AddReach(*body, true, cargo);
  return {std::max(0.0f, cargo.behind - own.behind), std::max(0.0f, cargo.top - own.top)};
}

// Eases the draw-back and the lift towards what the towed bodies need now (at once when `snap`).
void VdxCarCamera::FollowTow(float dt, bool snap) {
  towSearch_ -= dt;
  if (towSearch_ <= 0 || snap) {
    towSearch_ = kTowSearchPeriod;
    FindTowed();
  }
  float back = 0, lift = 0;
  if (!towed_.empty()) {
    const TowExtent tow = TowReach();
    back = std::max(0.0f, tow.behind + kTowClearance - distance);
    if (back > 0) lift = std::max(back * kTowRise, tow.top + kTowTopClearance - height);
  }
  if (!cargo_.empty()) {
    // The distance set for the vehicle clears its own tail; cargo beyond it moves the camera as far back,
    // and up as much as it rises over the vehicle.
    const TowExtent over = CargoOverhang();
    back = std::max(back, over.behind);
    lift = std::max(lift, over.behind * kTowRise + over.top);
  }
  const float follow = snap ? 1.0f : Mathf::Clamp(kTowFollow * dt, 0.0f, 1.0f);
  towBack_ = Mathf::Lerp(towBack_, back, follow);
  towLift_ = Mathf::Lerp(towLift_, lift, follow);
}

void VdxCarCamera::OnAfterFrame() {
  if (!playerCar || !playerRigid) return;
  float dt = Time::deltaTime();
  Vector3 velocity = playerRigid->velocity();
  float speed = velocity.magnitude();
  float forwardSpeed = playerCar->InverseTransformDirection(velocity).z;
  Vector3 car = playerCar->position();
  // A new vehicle handed over by the switcher or on foot keeps the smooth swing; only the first one and
  // a jump of the same one are met at once.
  const bool first = !placed_;
  const bool jumped = placedFor_.get() == playerCar.get() && (car - lastCarPosition_).magnitude() > kJumpDistance;
  placed_ = true;
  placedFor_ = playerCar;
  lastCarPosition_ = car;
  FollowTow(dt, first || jumped);

  float wantedHeading = playerCar->eulerAngles().y;
  float wantedHeight = car.y + height + towLift_;
  if (useSmoothRotation) rotationDamping = Mathf::Lerp(0, 3, speed * 3 / 40);
  if (forwardSpeed * 3 < kReverseSwingSpeed) wantedHeading += 180;

  Transform& self = transform();
  float heading = Mathf::LerpAngle(self.eulerAngles().y, wantedHeading, rotationDamping * dt);
  float drop = Mathf::Lerp(-1, 0, speed * 3 / 20);
  float cameraHeight = Mathf::Lerp(self.position().y, wantedHeight + drop, heightDamping * dt);
  if (first || jumped) {
    heading = wantedHeading;
    cameraHeight = wantedHeight + drop;
  }

  Vector3 position = car - Quaternion::Euler(0, heading, 0) * Vector3::forward() * (distance + towBack_);
  position.y = cameraHeight;
  self.SetPosition(position);
  self.LookAt(car + Vector3::up() * heightOffset);
  Vector3 e = self.eulerAngles();
  self.SetEulerAngles({e.x, e.y, Mathf::Clamp(tiltAngle, -kRollLimit, kRollLimit)});
}

}  // namespace taiga
