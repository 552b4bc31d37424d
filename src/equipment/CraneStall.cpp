#include "equipment/CraneStall.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"

namespace taiga {
namespace {

// A joint's move in degrees: pitch for the booms and jaws, yaw for the base and the rotator (the other
// angle does not change), signed by its sense.
float Move(Quaternion before, Quaternion now) {
  const Vector3 a = before.eulerAngles(), b = now.eulerAngles();
  return Mathf::DeltaAngle(a.x, b.x) + Mathf::DeltaAngle(a.y, b.y);
}

}  // namespace

bool CraneStall::AnyAtLimit(const Joints& joints) {
  for (Transform* joint : joints)
    if (const RigidBody* part = joint->object().GetComponent<RigidBody>(); part && part->pushAtLimit()) return true;
  return false;
}

void CraneStall::Begin(const Joints& joints) {
  for (int i = 0; i < kJoints; ++i) before_[i] = joints[i]->localRotation();
}

bool CraneStall::End(const Joints& joints, bool heldPressing) {
  const bool pressing = heldPressing || AnyAtLimit(joints);
  bool held = false;
  for (int i = 0; i < kJoints; ++i) {
    const float move = Move(before_[i], joints[i]->localRotation());
    if (move == 0 || i == kRotator) continue;  // the rotator also follows the level hold
    if (!pressing) {
      sense_[i] = move > 0 ? 1.0f : -1.0f;
    } else if (move * sense_[i] > 0) {
      joints[i]->SetLocalRotation(before_[i]);
      held = true;
    }
  }
  return held;
}

}  // namespace taiga
