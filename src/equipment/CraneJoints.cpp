/*
 * Stateless helpers that turn stick input and joint angles into local rotations, with the jaw
 * test, the sound and the stowing of the crane beside them. What must last between calls, such as
 * the stowed flag, belongs to the caller.
 */
#include "equipment/CraneJoints.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga::CraneJoints {

float SlewYaw(float yaw, float stick, float frameTime) {
  // At a frame time of 0.02 s a yaw of 350 becomes 350.6. The result may pass 360, which is the
  // same pose once written as a rotation.
  if (stick > 0) return Mathf::Lerp(yaw, yaw + kSlewRate, frameTime);
  if (stick < 0) return Mathf::Lerp(yaw, yaw - kSlewRate, frameTime);
  return yaw;
}

bool Slew(Transform& base, Transform& rotator, float frameTime) {
  bool moved = false;
  if (const float stick = Input::GetAxis("RotationStickHor3"); stick != 0) {
    // The base's pitch and roll are written as 0, while the rotator below keeps its pitch and
    // loses only its roll.
    SetLocal(base, 0, SlewYaw(base.localEulerAngles().y, stick, frameTime), 0);
    moved = true;
  }
  if (const float stick = Input::GetAxis("RotationHandHor3"); stick != 0) {
    const Vector3 e = rotator.localEulerAngles();
    SetLocal(rotator, e.x, SlewYaw(e.y, stick, frameTime), 0);
    moved = true;
  }
  return moved;
}

bool JawsTight(const Transform& top, const Transform& bottom, float topClosed, float bottomClosed, float within) {
  for (const Transform* jaw : {&top, &bottom})
    if (const RigidBody* part = jaw->object().GetComponent<RigidBody>(); part && part->pushAtLimit()) return true;
  // DeltaAngle takes the short way round, so 359 and 1 are 2 degrees apart, not 358.
  return std::fabs(Mathf::DeltaAngle(top.localEulerAngles().x, topClosed)) <= within &&
         std::fabs(Mathf::DeltaAngle(bottom.localEulerAngles().x, bottomClosed)) <= within;
}

void Hydraulics(AudioSource* sound, bool working) {
  if (!sound) return;
  if (!working) sound->Stop();
  else if (!sound->isPlaying()) sound->Play();
}

void SetLocal(Transform& joint, float pitch, float yaw, float roll) {
  joint.SetLocalRotation(Quaternion::Euler(pitch, yaw, roll));
}

void SetLocalPitch(Transform& joint, float pitch) {
  const Vector3 e = joint.localEulerAngles();
  SetLocal(joint, pitch, e.y, e.z);
}

void HoldLevel(Transform& rotator, float pitchX, float rollZ) {
  Vector3 e = rotator.eulerAngles();
  if (e.x != pitchX) rotator.SetEulerAngles({pitchX, e.y, e.z});
  // Read again because writing the pitch can change the other angles read back from the rotation.
  e = rotator.eulerAngles();
  if (e.z != rollZ) rotator.SetEulerAngles({e.x, e.y, rollZ});
}

bool Returned(const Transform& unit) { return std::fabs(0 - unit.localEulerAngles().y) <= 1; }

void ReturnStep(Transform& unit, const Transform& base, float frameTime) {
  // Starts from the base's yaw, not the unit's own: with the base at 90 and a step of 0.02, the
  // unit is set to 88.2.
  SetLocal(unit, 0, Mathf::Lerp(base.localEulerAngles().y, 0, frameTime), 0);
}

bool Stow(SceneObject& crane, bool& stowed) {
  const VdxCarControllerV2* truck = crane.GetComponentInParent<VdxCarControllerV2>();
  const bool now = truck && truck->canControl;
  // Parts are touched only when the state changes, so this can be called repeatedly at little
  // cost. Without a truck the crane counts as not stowed.
  if (now == stowed) return false;
  stowed = now;
  for (RigidBody* part : crane.GetComponentsInChildren<RigidBody>(true))
    if (part->isKinematic) part->detectCollisions = !now;
  return true;
}

}  // namespace taiga::CraneJoints
