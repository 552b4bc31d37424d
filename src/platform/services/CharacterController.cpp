#include "platform/services/CharacterController.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace taiga {

TAIGA_REGISTER(CharacterController)

namespace {
constexpr float kSkin = 0.02f;       // m kept between the capsule and what it touches
constexpr float kGroundStick = 2.0f;  // m/s pressed into the ground while standing, to follow slopes down
}  // namespace

void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
  TAIGA_FIELDS(t, CharacterController, height, radius, stepOffset, walkSpeed, gravity, lookSensitivity,
               pitchLimit, head, enableInput);
}

void CharacterController::OnFrame() {
  const float dt = Time::deltaTime();
  if (dt <= 0) return;
  Vector3 wish;
  if (enableInput) {
    Look();
    Vector3 forward = transform().forward(), right = transform().right();
    forward.y = right.y = 0;
    wish = forward.normalized() * Input::GetAxis("Vertical") + right.normalized() * Input::GetAxis("Horizontal");
    if (wish.magnitude() > 1) wish = wish.normalized();
  }
  velocity_ = {wish.x * walkSpeed, velocity_.y, wish.z * walkSpeed};
  Move({velocity_.x * dt, 0, velocity_.z * dt});
  Fall(dt);
}

void CharacterController::Look() {
  float yaw = transform().eulerAngles().y + Input::GetAxis("Mouse X") * lookSensitivity;
  transform().SetRotation(Quaternion::Euler({0, yaw, 0}));
  pitch_ = Mathf::Clamp(pitch_ - Input::GetAxis("Mouse Y") * lookSensitivity, -pitchLimit, pitchLimit);
  if (Transform* h = head.get()) h->SetLocalRotation(Quaternion::Euler({pitch_, 0, 0}));
}

void CharacterController::Move(Vector3 displacement) {
  Vector3 from = transform().position();
  Vector3 flat{displacement.x, 0, displacement.z};
  Vector3 to = from + SlideAlongWalls(from, flat);
  to.y += displacement.y;
  transform().SetPosition(to);
}

// Rays at knee, waist and head height along the move. A wall hit limits the part of the move that goes
// into the wall to the room left before it and keeps the part along it, so the character slides. Knee
// rays start above stepOffset: lower ledges are steps.
Vector3 CharacterController::SlideAlongWalls(Vector3 from, Vector3 move) const {
  for (float h : {stepOffset + kSkin, height * 0.5f, height - radius}) {
    const float length = move.magnitude();
    if (length < 1e-6f) break;
    const Vector3 dir = move / length;
    RaycastHit hit;
    if (!Physics::Raycast(from + Vector3{0, h, 0}, dir, hit, length + radius + kSkin, Layers::kAllRaycastLayers, false))
      continue;
    Vector3 n{hit.normal.x, 0, hit.normal.z};
    if (n.magnitude() < 1e-4f) continue;
    n = n.normalized();
    const float into = Vector3::Dot(move, n);
    if (into >= 0) continue;
    const float wallDistance = hit.distance * -Vector3::Dot(dir, n);  // from the ray origin to the wall plane
    const float room = std::max(0.0f, wallDistance - radius - kSkin);
    move = (move - n * into) - n * std::min(-into, room);
  }
  return move;
}

// The ground is probed from stepOffset above the feet down to where the feet will be after this frame's
// fall; landing on it stops the fall and stands the feet on it.
void CharacterController::Fall(float dt) {
  velocity_.y = grounded_ ? -kGroundStick : velocity_.y - gravity * dt;
  const Vector3 feet = transform().position();
  const float drop = -velocity_.y * dt;
  RaycastHit hit;
  bool ground = Physics::Raycast(feet + Vector3{0, stepOffset, 0}, Vector3::down(), hit, stepOffset + std::max(drop, 0.0f) + kSkin,
                                 Layers::kAllRaycastLayers, false);
  grounded_ = ground && velocity_.y <= 0;
  if (grounded_) {
    transform().SetPosition({feet.x, hit.point.y, feet.z});
    velocity_.y = 0;
  } else {
    transform().SetPosition(feet + Vector3{0, velocity_.y * dt, 0});
  }
}

}  // namespace taiga
