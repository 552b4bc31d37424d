#pragma once

#include <string>

namespace taiga {

class Collider;

/// What the mud and snow zones share: while the player's vehicle (a collider tagged "Player") is in the
/// zone's trigger volume, the level controller's `inDirt` flag is held set, and leaving clears it. The
/// flag lowers the wheels' grip and drives the level's mud effects. The zone also names the ground under
/// the tyres (`ZoneGround`: "Mud", "DeepMud", firm "Snow"...), the ground model's surface. Nothing happens
/// without a level controller.
class SurfaceZone {
 public:
  /// Enter and every physics step inside: sets `inDirt` and the zone's ground when `other` is tagged
  /// "Player".
  static void PlayerInside(Collider& other, const std::string& ground);
  /// Leave: clears `inDirt` and the ground when `other` is tagged "Player", even if it is still inside
  /// another zone (the other zone sets them again at its next physics step).
  static void PlayerLeft(Collider& other);
};

}  // namespace taiga
