#include "progression/menu/LoadingScreen.h"

namespace taiga {

TAIGA_REGISTER(LoadingScreen)

namespace {
// Bar positions of the stages: shown, scene asked for, scene built, its first frame run.
constexpr float kShown = 0.1f, kRequested = 0.35f, kBuilt = 0.85f, kStarted = 1.0f;
// Frames the new scene runs behind the full bar, so that its camera has found the truck before the
// screen lifts (a tenth of a second at 60 frames a second).
constexpr int kSettleFrames = 6;
}  // namespace

void LoadingScreen::Reflect(TypeBuilder<LoadingScreen>& t) {
  TAIGA_FIELDS(t, LoadingScreen, panel, fill, caption);
}

void LoadingScreen::OnCreated() {
  if (instance && instance.get() != this) {
    Destroy(&transform().root().object());
    return;
  }
  instance = this;
  Engine::Current().KeepAcrossScenes(&transform().root().object());
  if (panel) panel->SetActive(false);
  Ref<LoadingScreen> self = this;
  loadedId_ = Engine::Current().sceneLoaded.Add([self](const std::string&) {
    if (self && self->stage_ == Stage::Requested) {
      self->stage_ = Stage::Built;
      self->SetProgress(kBuilt);
    }
  });
}

void LoadingScreen::OnDestroyed() {
  if (instance.get() == this && Engine::HasCurrent()) Engine::Current().sceneLoaded.Remove(loadedId_);
}

void LoadingScreen::Load(const std::string& scene) {
  if (instance) instance->Begin(scene);
  else Engine::Current().LoadScene(scene);
}

void LoadingScreen::Begin(const std::string& scene) {
  if (stage_ != Stage::Idle) return;  // a second press of GO while loading
  scene_ = scene;
  stage_ = Stage::Shown;
  begun_ = std::chrono::steady_clock::now();
  ++loads_;
  if (panel) panel->SetActive(true);
  SetProgress(kShown);
}

void LoadingScreen::SetProgress(float fraction) {
  if (fill) fill->fillAmount = fraction;
}

// One stage a frame, so that each is drawn: the screen, then the load at the end of the next frame, then
// the new scene's first frame behind the screen.
void LoadingScreen::OnFrame() {
  switch (stage_) {
    case Stage::Idle: return;
    case Stage::Shown:
      stage_ = Stage::Requested;
      SetProgress(kRequested);
      Engine::Current().LoadScene(scene_);
      return;
    case Stage::Requested: return;  // the load happens at the end of this frame
    case Stage::Built:
      stage_ = Stage::Started;
      settleFrames_ = 0;
      SetProgress(kStarted);
      return;
    case Stage::Started:
      if (++settleFrames_ < kSettleFrames) return;
      stage_ = Stage::Idle;
      if (panel) panel->SetActive(false);
      lastLoadMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun_).count();
      Log::Info("loaded " + scene_ + " in " + std::to_string(int(lastLoadMs_)) + " ms");
      return;
  }
}

}  // namespace taiga
