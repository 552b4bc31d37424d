#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Collision notifier of a vehicle: raises `CollisionHappened` for a hard knock (at least 3 m/s relative
/// speed, with contact) against anything but cargo, then stays quiet for 2 seconds (routine "Delay").
/// Sits on the player's truck (the damage budget counts its knocks) and on cars that are towed or carried.
class CarEvacuation : public Component {
  TAIGA_COMPONENT(CarEvacuation)
 public:
  Event<> CollisionHappened;  ///< one raise per counted knock
  bool block = false;         ///< knocks are not counted while set (scene content sets it)

  static constexpr float kHardKnockSpeed = 3;  ///< m/s relative speed that counts
  static constexpr float kQuietSeconds = 2;    ///< pause after a counted knock

  static void Reflect(TypeBuilder<CarEvacuation>& t);
  void OnCollisionEnter(const Collision& collision) override;
  /// Ready for the next knock (false during the pause).
  bool ready() const { return go_; }

 private:
  Routine Delay();
  bool go_ = true;
};

}  // namespace taiga
