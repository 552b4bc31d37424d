#include "equipment/CraneStall.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"

namespace taiga {
namespace {

// A joint's move in degrees about its own axis (x for the booms and jaws, y for the base and the
// rotator), signed by its sense. Taken from the turn between the two local rotations, not from their
// Euler read-outs: past the vertical a pitch reads mirrored (yaw and roll 180), so the read-out's pitch
// runs the other way there and jumps at the crossing.
float Move(Quaternion before, Quaternion now, bool yawJoint) {
  Quaternion turn = Quaternion::Inverse(before) * now;
  if (turn.w < 0) turn = {-turn.x, -turn.y, -turn.z, -turn.w};
  return 2 * std::atan2(yawJoint ? turn.y : turn.x, turn.w) * Mathf::kRad2Deg;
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
    const float move = Move(before_[i], joints[i]->localRotation(), i == 0 || i == kRotator);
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
