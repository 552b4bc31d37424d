#include "cameras/VdxCarCamera.h"

#include "cameras/VdxCamManager.h"

namespace taiga {

TAIGA_REGISTER(VdxCarCamera)

namespace {
constexpr float kMaxRollTarget = 35;     ///< m/s of side speed counted
constexpr float kRollLimit = 10;         ///< degrees
constexpr float kReverseSwingSpeed = -10;///< forward speed x 3 below which the camera swings about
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

void VdxCarCamera::OnAfterFrame() {
  if (!playerCar || !playerRigid) return;
  float dt = Time::deltaTime();
  Vector3 velocity = playerRigid->velocity();
  float speed = velocity.magnitude();
  float forwardSpeed = playerCar->InverseTransformDirection(velocity).z;
  Vector3 car = playerCar->position();
  float wantedHeading = playerCar->eulerAngles().y;
  float wantedHeight = car.y + height;
  if (useSmoothRotation) rotationDamping = Mathf::Lerp(0, 3, speed * 3 / 40);
  if (forwardSpeed * 3 < kReverseSwingSpeed) wantedHeading += 180;

  Transform& self = transform();
  float heading = Mathf::LerpAngle(self.eulerAngles().y, wantedHeading, rotationDamping * dt);
  float drop = Mathf::Lerp(-1, 0, speed * 3 / 20);
  float cameraHeight = Mathf::Lerp(self.position().y, wantedHeight + drop, heightDamping * dt);
  // A new vehicle handed over by the switcher or on foot keeps the smooth swing; only the first one and
  // a jump of the same one are met at once.
  const bool first = !placed_;
  const bool jumped = placedFor_.get() == playerCar.get() && (car - lastCarPosition_).magnitude() > kJumpDistance;
  if (first || jumped) {
    heading = wantedHeading;
    cameraHeight = wantedHeight + drop;
  }
  placed_ = true;
  placedFor_ = playerCar;
  lastCarPosition_ = car;

  Vector3 position = car - Quaternion::Euler(0, heading, 0) * Vector3::forward() * distance;
  position.y = cameraHeight;
  self.SetPosition(position);
  self.LookAt(car + Vector3::up() * heightOffset);
  Vector3 e = self.eulerAngles();
  self.SetEulerAngles({e.x, e.y, Mathf::Clamp(tiltAngle, -kRollLimit, kRollLimit)});
}

}  // namespace taiga
