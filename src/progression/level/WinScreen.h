#pragma once

#include "platform/engine/Api.h"
#include "platform/services/Animator.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// The mission-completed panel: pauses the game, plays the win animation and counts the reward up from
/// zero on unscaled time (so it runs while paused).
class WinScreen : public Component {
  TAIGA_COMPONENT(WinScreen)
 public:
  Ref<UiText> money;  ///< shows the counted-up reward
  Ref<Animator> anim; ///< plays the state "WinScreen"

  static void Reflect(TypeBuilder<WinScreen>& t);
  /// Pauses, shows the panel, plays "win" and the animation state "WinScreen", starts "cr_MoneyTick".
  void Show(int reward);
  /// Animation event: restarts the count-up (beside a running one).
  void AE_ShowMoney();
  /// The label value at `t` seconds of a count-up of `reward` over `duration` seconds.
  static int CountAt(int reward, float t, float duration);

 private:
  Routine MoneyTick();

  float money_anim_time_ = 1;  ///< duration of the count-up, seconds
  int reward_ = 0;             ///< amount shown
};

}  // namespace taiga
