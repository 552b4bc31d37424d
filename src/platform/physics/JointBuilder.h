#pragma once

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

/// Turns a JointDesc into Bullet's generic 6-DOF spring constraint settings. Internal to platform/physics.
class JointBuilder {
 public:
  /// The joint frame's rotation in body space: X along `axis`, Y as close to `secondaryAxis` as possible.
  static Quaternion Frame(const JointDesc& desc);
  /// Per-axis motions, limits (degrees to radians) and spring drives.
  static void Configure(btGeneric6DofSpring2Constraint& constraint, const JointDesc& desc);
};

}  // namespace taiga
