#pragma once

#include <array>

#include "platform/math/Quaternion.h"

namespace taiga {

class Transform;

/// The relief valve of a loader crane's hydraulics. The booms and jaws are kinematic bodies with a push
/// limit; when one of them pushed at its limit in the last physics step (a log pressed against the bed,
/// a stake or the ground), the crane takes back the move it made before that step and holds this frame,
/// so it stalls against what resists instead of driving through it and shoving the truck. Each frame,
/// before the control step, call Stalled(): true means skip the control step.
class CraneStall {
 public:
  static constexpr int kJoints = 6;
  /// The six joints in order: base, main boom, second boom, rotator, both jaws (none may be absent).
  using Joints = std::array<Transform*, kJoints>;

  /// True when a part pushed at its limit: the joints are put back where they stood before the last
  /// move. Otherwise it notes the present pose (the one a later stall returns to) and returns false.
  bool Stalled(const Joints& joints);

 private:
  static bool AnyAtLimit(const Joints& joints);
  std::array<Quaternion, kJoints> before_{};
  bool noted_ = false;
};

}  // namespace taiga
