#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// Process-wide advertisement presenter: a repeating timer that asks for an advertisement every `timer`
/// seconds of game time while `show_on_timer` is set, and a placeholder advertisement panel (child
/// "AdCanvas"). Survives scene loads; a second presenter arriving with a scene removes itself.
/// The level controller calls ShowNow and sets `show_on_timer` (true only on level 0).
class AdPresenter : public Component {
  TAIGA_COMPONENT(AdPresenter)
 public:
  /// Not set by the game logic.
  static inline bool first_time_shown = false;
  bool show_on_first_run = false;  ///< ShowNow when first enabled
  /// The live presenter.
  static inline Ref<AdPresenter> Instance;
  bool show_on_timer = false;  ///< the repeating timer runs
  float timer = 240;           ///< timer period, seconds
  /// Declared for the publisher's rewarded advertisements; never raised.
  static inline Event<> IncentivizedComplited;
  static inline Event<> IncentivizedIncomplited;

  static void Reflect(TypeBuilder<AdPresenter>& t);
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

  /// Restarts the timer period when the timer runs; inert in development builds. The presenter shows
  /// no advertisement itself.
  void ShowNow();
  /// Hides the placeholder panel.
  void CloseFakeAd();
  /// Pauses the game and mutes it, remembering whether it was paused already.
  void PauseOn();
  /// Resumes the game (unless it was paused before PauseOn) and unmutes it.
  void PauseOff();
  /// The publisher's rate-the-game and more-games functions.
  void OnBtnRate();
  void OnBtnMore();
  /// Rewarded advertisements are never available here.
  bool IncentivizedAvailable() const { return false; }

  /// Seconds left in the current timer period.
  float timerValue() const { return timer_val_; }

 private:
  float timer_val_ = 240;  ///< seconds left in the current period
  bool isPause_ = false;   ///< the game was already paused when PauseOn ran
  Ref<SceneObject> adCanvasGO_;  ///< the placeholder panel, child "AdCanvas"
  Ref<Button> fakeAdevertButton_;  ///< "CloseButton" in the panel: closes it
  Ref<UiText> fakeAdevertText_;    ///< "FakeMessageText" in the panel
};

}  // namespace taiga
