#include "equipment/CraneStall.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

bool CraneStall::AnyAtLimit(const Joints& joints) {
  for (Transform* joint : joints)
    if (const RigidBody* part = joint->object().GetComponent<RigidBody>(); part && part->pushAtLimit()) return true;
  return false;
}

bool CraneStall::Stalled(const Joints& joints) {
  if (noted_ && AnyAtLimit(joints)) {
    for (int i = 0; i < kJoints; ++i) joints[i]->SetLocalRotation(before_[i]);
    return true;
  }
  for (int i = 0; i < kJoints; ++i) before_[i] = joints[i]->localRotation();
  noted_ = true;
  return false;
}

}  // namespace taiga
