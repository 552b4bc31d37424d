#pragma once

#include <array>

#include "platform/math/Quaternion.h"

namespace taiga {

class Transform;

/// The relief valve of a loader crane's hydraulics. The booms and jaws are kinematic bodies with a push
/// limit (RigidBody::maxPushForce). While one of them pushed at its limit in the last physics step (a log
/// pressed against the bed, a stake or the ground, or a log too heavy to swing off at once), each joint
/// keeps still in the sense it was moving when the push built up, and may still move the other way: the
/// crane stalls against what resists, instead of driving through it and shoving the truck, and the
/// player can always back off. Call Begin() before the frame's control step and End() after it.
class CraneStall {
 public:
  static constexpr int kJoints = 6;
  static constexpr int kRotator = 3;  ///< the grapple rotator: never held (it keeps the grapple level)
  /// The six joints in order: base, main boom, second boom, rotator, both jaws (none may be absent).
  using Joints = std::array<Transform*, kJoints>;

  /// Notes the joints' pose before the control step.
  void Begin(const Joints& joints);
  /// After the control step: while a part is at its limit (or `heldPressing`: cargo the grapple holds
  /// pressed at its limit), takes back each joint's move in its pressing sense. Returns true when any
  /// move was taken back.
  bool End(const Joints& joints, bool heldPressing = false);

 private:
  static bool AnyAtLimit(const Joints& joints);
  std::array<Quaternion, kJoints> before_{};
  std::array<float, kJoints> sense_{};  ///< sign of each joint's last move while nothing pressed
};

}  // namespace taiga
