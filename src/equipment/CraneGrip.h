#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class Collider;
class RigidBody;

/// The grapple's hold on what its jaws close round, on a trigger box between the jaws' fingers (a child of
/// the grapple rotator). Cargo in the box is noted as it comes and goes. When the jaws close tightly
/// (pressing on something, or standing closed) with cargo in the box, the piece nearest the middle of the
/// jaws is held: every physics step it is driven towards the pose it had in the grapple's frame when it was
/// taken, with at most its weight plus `holdPushForce`, so it lifts, swings and lowers with the grapple
/// and stays a solid body that stops against a stake or the bed; what drives it comes back to the truck the
/// crane stands on. While it is held the jaws and booms no
/// longer touch it (it is on the "HeldCargo" layer), so they cannot squeeze it out. A held piece left more
/// than `tearOutDistance` behind the grapple is torn from the jaws; opening the jaws lets it go (it meets the
/// crane again once the grapple has left it). Friction
/// alone cannot hold a 500 kg log through the jerk of a slew that starts at full rate against jaws that
/// push with a few kN.
class CraneGrip : public Component {
  TAIGA_COMPONENT(CraneGrip)
 public:
  float holdPushForce = 6000;   ///< N beyond the weight that drives a held piece (the jaws' push limit)
  float tearOutDistance = 1.0f; ///< m a held piece may lag behind the grapple before it is torn out

  static constexpr float kCatchUp = 8;       ///< 1/s, how fast a held piece closes on its place
  static constexpr float kTurnRate = 3;      ///< rad/s, the fastest a held piece is turned back
  static constexpr float kPressingLag = 0.3f;  ///< m behind its place at which a held piece held back
  static constexpr float kStuckSpeed = 0.3f;   ///< m/s (slower than this) stalls the crane
  static constexpr float kClearDistance = 1.6f;  ///< m from the grip at which a piece let go meets the crane again

  static void Reflect(TypeBuilder<CraneGrip>& t);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;
  void OnPhysicsStep() override;
  void OnDisabled() override { Release(); }
  void OnDestroyed() override { Release(); }

  /// After the crane's control step. `closing` / `opening`: the jaws lever's sense this frame (both false
  /// while it is not pressed); `tight`: the jaws press on something or stand closed. Takes hold of the
  /// nearest cargo in the box when the jaws close tightly, lets go when they open.
  void Step(bool closing, bool opening, bool tight);
  /// Step() from the jaws lever: `pressed` and its `value` (below the middle closes, above opens);
  /// `jawsTight`: the jaws press on something or stand closed.
  void Lever(bool pressed, float value, bool jawsTight);
  /// Lets go of what is held.
  void Release();
  bool holding() const { return static_cast<bool>(held_.body); }
  /// True when the held piece is held back from its place and does not catch up (pressed on the bed, a
  /// stake or the ground): the crane stalls as it does when a boom presses.
  bool pressing() const;
  /// The body held now, or nullptr.
  RigidBody* held() const { return held_.body.get(); }

 private:
  struct Hold {
    Ref<RigidBody> body;
    Vector3 localPosition;    ///< in the grip's frame
    Quaternion localRotation;
    int layer = 0;            ///< the body's own, given back on release
  };
  struct LetGo {
    Ref<RigidBody> body;
    int layer = 0;
  };
  /// Gives the pieces let go, once clear of the grapple, their own layer back.
  void Clear();
  RigidBody* Nearest() const;
  void Take(RigidBody& body);
  Vector3 Place() const;
  /// The truck the crane stands on (the nearest moving body above the grip), or nullptr.
  RigidBody* Carrier() const;
  float Lag() const;

  std::vector<Ref<Collider>> inside_;
  Hold held_;
  std::vector<LetGo> letGo_;
};

}  // namespace taiga
