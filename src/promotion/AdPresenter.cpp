/*
 * Keeps one presenter alive across scenes, runs its repeating countdown and offers a pair of calls
 * that freeze and mute the game. OnCreated settles which presenter stays before it looks up the
 * placeholder panel and hides it. When the countdown runs out, OnFrame calls ShowNow, which starts
 * the next period.
 */
#include "promotion/AdPresenter.h"

#include "platform/audio/AudioSystem.h"
#include "platform/services/AdNetwork.h"

namespace taiga {

TAIGA_REGISTER(AdPresenter)

void AdPresenter::Reflect(TypeBuilder<AdPresenter>& t) {
  TAIGA_FIELDS(t, AdPresenter, show_on_first_run, show_on_timer, timer)
      .Method("ShowNow", &AdPresenter::ShowNow)
      .Method("CloseFakeAd", &AdPresenter::CloseFakeAd)
      .Method("PauseOn", &AdPresenter::PauseOn)
      .Method("PauseOff", &AdPresenter::PauseOff)
      .Method("OnBtnRate", &AdPresenter::OnBtnRate)
      .Method("OnBtnMore", &AdPresenter::OnBtnMore);
}

void AdPresenter::OnCreated() {
  if (!Instance) {
    Engine::Current().KeepAcrossScenes(&transform().root().object());
    Instance = this;
  } else if (Instance.get() != this) {
    // A later copy removes itself and returns at once, so it neither looks up a panel nor adds a
    // listener.
    Destroy(&object());
    return;
  }
  timer_val_ = timer;
  if (Transform* canvas = transform().Find("AdCanvas")) {
    adCanvasGO_ = &canvas->object();
    if (Transform* text = canvas->Find("FakeMessageText")) fakeAdevertText_ = text->object().GetComponent<UiText>();
    if (Transform* close = canvas->Find("CloseButton")) fakeAdevertButton_ = close->object().GetComponent<Button>();
  }
  if (fakeAdevertButton_) {
    Ref<AdPresenter> self = this;
    fakeAdevertButton_->AddListener([self] { if (self) self->CloseFakeAd(); });
  }
  CloseFakeAd();
}

void AdPresenter::OnEnabled() {
  if (show_on_first_run && !first_time_shown) ShowNow();
}

void AdPresenter::OnFrame() {
  if (!show_on_timer) return;
  // Scaled time: the countdown stands still while PauseOn holds the time scale at 0.
  timer_val_ -= Time::deltaTime();
  if (timer_val_ <= 0) ShowNow();
}

void AdPresenter::ShowNow() {
  if (Engine::Current().isDevelopmentBuild()) return;
  if (show_on_timer) timer_val_ = timer;
}

void AdPresenter::CloseFakeAd() {
  if (adCanvasGO_) adCanvasGO_->SetActive(false);
}

void AdPresenter::PauseOn() {
  // The scale must be read before it is set to 0. Calls must come in pairs: a second PauseOn would
  // take the first one's 0 for an earlier pause, and PauseOff would then leave the game stopped.
  if (Time::timeScale() == 0) isPause_ = true;
  Time::SetTimeScale(0);
  Engine::Current().System<AudioSystem>().SetGlobalVolume(0);
}

void AdPresenter::PauseOff() {
  Time::SetTimeScale(isPause_ ? 0.0f : 1.0f);
  isPause_ = false;
  Engine::Current().System<AudioSystem>().SetGlobalVolume(1);
}

void AdPresenter::OnBtnRate() { Engine::Current().System<AdNetwork>().RateGame(); }
void AdPresenter::OnBtnMore() { Engine::Current().System<AdNetwork>().MoreGames(); }

}  // namespace taiga
