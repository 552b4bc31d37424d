#pragma once

namespace taiga {

class Collider;

/// What the mud and snow zones share: while the player's vehicle (a collider tagged "Player") is in the
/// zone's trigger volume, the level controller's `inDirt` flag is held set, and leaving clears it. The
/// flag lowers the wheels' grip and drives the level's mud effects. A snow zone also says the ground is
/// snow (`InSnow`): firm, where mud lets the tyres sink. Nothing happens without a level controller.
class SurfaceZone {
 public:
  /// Enter and every physics step inside: sets `inDirt` (and whether it is snow) when `other` is tagged
  /// "Player".
  static void PlayerInside(Collider& other, bool snow = false);
  /// Leave: clears `inDirt` and snow when `other` is tagged "Player", even if it is still inside another
  /// zone (the other zone sets them again at its next physics step).
  static void PlayerLeft(Collider& other);
};

}  // namespace taiga
