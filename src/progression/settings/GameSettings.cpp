#include "progression/settings/GameSettings.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/SettingsStore.h"

namespace taiga {

GameSettings& GameSettings::Current() {
  static GameSettings settings;
  return settings;
}

void GameSettings::Load() {
  const SettingsStore& s = SettingsStore::Instance();
  const GameSettings d;
  masterVolume = std::clamp(s.GetFloat(Key("masterVolume"), d.masterVolume), 0.0f, 1.0f);
  drawDistance = std::clamp(s.GetFloat(Key("drawDistance"), d.drawDistance), kDrawDistanceMin, kDrawDistanceMax);
  particles = s.GetInt(Key("particles"), d.particles) != 0;
  fullscreen = s.GetInt(Key("fullscreen"), d.fullscreen) != 0;
  vsync = s.GetInt(Key("vsync"), d.vsync) != 0;
  tiltSensitivity = std::clamp(s.GetFloat(Key("tiltSensitivity"), d.tiltSensitivity), kTiltMin, kTiltMax);
  invertCamera = s.GetInt(Key("invertCamera"), d.invertCamera) != 0;
  showFps = s.GetInt(Key("showFps"), d.showFps) != 0;
}

void GameSettings::Save() const {
  SettingsStore& s = SettingsStore::Instance();
  s.SetFloat(Key("masterVolume"), masterVolume);
  s.SetFloat(Key("drawDistance"), drawDistance);
  s.SetInt(Key("particles"), particles);
  s.SetInt(Key("fullscreen"), fullscreen);
  s.SetInt(Key("vsync"), vsync);
  s.SetFloat(Key("tiltSensitivity"), tiltSensitivity);
  s.SetInt(Key("invertCamera"), invertCamera);
  s.SetInt(Key("showFps"), showFps);
  s.Save();
}

void GameSettings::Apply() const {
  if (!Engine::HasCurrent()) return;
  Engine& engine = Engine::Current();
  engine.System<AudioSystem>().SetMasterVolume(masterVolume);
  if (RenderSystem* render = engine.FindSystem<RenderSystem>()) {
    render->quality.drawDistance = drawDistance;
    render->quality.particles = particles;
    Window& window = render->window();
    if (window.isOpen() && !window.isHeadless()) {
      if (window.isFullscreen() != fullscreen) window.SetFullscreen(fullscreen);
      window.SetVSync(vsync);
    }
  }
}

}  // namespace taiga
