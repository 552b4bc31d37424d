/*
 * Keeps the player's sound, display, control and graphics options, and moves them between the
 * settings store, the presets and the running engine. Load fills the fields from the store and
 * then lets a quality named in the engine's configuration override the graphics ones. Load and
 * ApplyPreset change only the fields: Save is needed to keep them and Apply to make them take
 * effect.
 */
#include "progression/settings/GameSettings.h"

#include <algorithm>
#include <cctype>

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
  // A freshly built object supplies the fallback for each absent key, so the defaults live only in
  // the member initialisers.
  const GameSettings d;
  masterVolume = std::clamp(s.GetFloat(Key("masterVolume"), d.masterVolume), 0.0f, 1.0f);
  fullscreen = s.GetInt(Key("fullscreen"), d.fullscreen) != 0;
  vsync = s.GetInt(Key("vsync"), d.vsync) != 0;
  tiltSensitivity = std::clamp(s.GetFloat(Key("tiltSensitivity"), d.tiltSensitivity), kTiltMin, kTiltMax);
  invertCamera = s.GetInt(Key("invertCamera"), d.invertCamera) != 0;
  showFps = s.GetInt(Key("showFps"), d.showFps) != 0;
  // A store without graphics keys gets the medium preset's graphics.
  quality = std::clamp(s.GetInt(Key("quality"), d.quality), int(kLow), int(kHigh));
  // Each missing graphics key falls back to the preset of the stored quality: with quality low and
  // no drawDistance key, the distance becomes 0.5. Keys that are present win, so a custom mix
  // survives a restart.
  GameSettings preset;
  preset.ApplyPreset(quality);
  drawDistance = std::clamp(s.GetFloat(Key("drawDistance"), preset.drawDistance), kDrawDistanceMin, kDrawDistanceMax);
  particles = s.GetInt(Key("particles"), preset.particles) != 0;
  resolutionScale = std::clamp(s.GetFloat(Key("resolutionScale"), preset.resolutionScale), kResolutionMin, kResolutionMax);
  shadows = std::clamp(s.GetInt(Key("shadows"), preset.shadows), 0, kShadowsMax);
  if (Engine::HasCurrent()) {
    // A recognised name replaces all the graphics values just read, but in memory only; the store
    // keeps the old ones until Save is called. Any other name gives -1 and leaves the stored
    // choice in force.
    const int run = PresetByName(Engine::Current().config().quality);
    if (run >= 0) ApplyPreset(run);
  }
}

void GameSettings::ApplyPreset(int preset) {
  // After the clamp the value is one of the presets, so the default branch below stands for high;
  // a preset above the range also ends there.
  quality = std::clamp(preset, int(kLow), int(kHigh));
  switch (quality) {
    case kLow:
      drawDistance = 0.5f;
      resolutionScale = 0.5f;
      shadows = 0;
      particles = false;
      break;
    case kMedium:
      drawDistance = 0.75f;
      resolutionScale = 0.75f;
      shadows = 1;
      particles = true;
      break;
    default:
      drawDistance = 1.0f;
      resolutionScale = 1.0f;
      shadows = 2;
      particles = true;
      break;
  }
}

// Compares the four values a preset sets, not `quality`, which keeps the last preset chosen. High
// with shadows lowered to 1 matches none and gives -1, which PresetName shows as "CUSTOM". Exact
// float comparison works because 0.5, 0.75 and 1.0 have exact binary forms.
int GameSettings::MatchingPreset() const {
  for (int p = kLow; p <= kHigh; ++p) {
    GameSettings g;
    g.ApplyPreset(p);
    if (g.drawDistance == drawDistance && g.resolutionScale == resolutionScale && g.shadows == shadows &&
        g.particles == particles)
      return p;
  }
  return -1;
}

std::string GameSettings::PresetName(int preset) {
  switch (preset) {
    case kLow: return "LOW";
    case kMedium: return "MEDIUM";
    case kHigh: return "HIGH";
    default: return "CUSTOM";
  }
}

int GameSettings::PresetByName(const std::string& name) {
  std::string upper;
  // The cast is needed because toupper is undefined for negative values other than EOF, which a
  // plain char can hold for non-ASCII text.
  for (char c : name) upper += char(std::toupper(static_cast<unsigned char>(c)));
  for (int p = kLow; p <= kHigh; ++p)
    if (PresetName(p) == upper) return p;
  return -1;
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
  s.SetInt(Key("quality"), quality);
  s.SetFloat(Key("resolutionScale"), resolutionScale);
  s.SetInt(Key("shadows"), shadows);
  s.Save();
}

void GameSettings::Apply() const {
  if (!Engine::HasCurrent()) return;
  Engine& engine = Engine::Current();
  engine.System<AudioSystem>().SetMasterVolume(masterVolume);
  // The render system may be absent; the volume has been set by then and the rest is skipped.
  if (RenderSystem* render = engine.FindSystem<RenderSystem>()) {
    render->quality.drawDistance = drawDistance;
    render->quality.particles = particles;
    render->quality.lodScale = drawDistance;
    render->quality.resolutionScale = resolutionScale;
    // Low: a coarse picture over a small box; high: a sharp one over a wider box.
    render->quality.shadowMapSize = shadows == 0 ? 0 : shadows == 1 ? 1024 : 2048;
    // High gives about 22.8 map texels per unit of range (2048 / 90), medium about 14.6 (1024 /
    // 70).
    render->quality.shadowRange = shadows >= 2 ? 90.0f : 70.0f;
    // At night every headlight and lamp is summed for every pixel it may reach: low and medium sum the
    // two that reach nearest the camera (the truck's headlights), high eight.
    render->quality.localLights = quality == kHigh ? 8 : 2;
    Window& window = render->window();
    if (window.isOpen() && !window.isHeadless()) {
      // The mode is switched only when it differs, so applying an unrelated option does not
      // disturb the window.
      if (window.isFullscreen() != fullscreen) window.SetFullscreen(fullscreen);
      window.SetVSync(vsync);
    }
  }
}

}  // namespace taiga
