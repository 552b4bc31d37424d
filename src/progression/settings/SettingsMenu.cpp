/*
 * Turns the buttons of the settings screen into changes of the process-wide settings and writes
 * the captions back. A handler for a GameSettings value changes it within its range and calls
 * Changed, which stores, applies and redraws. The steering scheme takes its own path through the
 * game manager or the profile. A key row only starts a wait, which OnFrame ends by passing the
 * next key to KeyBindings.
 */
#include "progression/settings/SettingsMenu.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "progression/level/GameManager.h"
#include "progression/settings/GameSettings.h"
#include "progression/settings/KeyBindings.h"
#include "progression/profile/PlayerData.h"

namespace taiga {

TAIGA_REGISTER(SettingsMenu)

void SettingsMenu::Reflect(TypeBuilder<SettingsMenu>& t) {
  // The method names are registered as strings, so renaming a C++ method does not change the name
  // it is reached by.
  TAIGA_FIELDS(t, SettingsMenu, volumeText, drawDistanceText, particlesText, fullscreenText, vsyncText,
               steeringText, tiltText, invertCameraText, showFpsText, qualityText, resolutionText, shadowsText,
               keyTexts)
      .Method("VolumeDown", &SettingsMenu::VolumeDown)
      .Method("VolumeUp", &SettingsMenu::VolumeUp)
      .Method("DrawDistanceDown", &SettingsMenu::DrawDistanceDown)
      .Method("DrawDistanceUp", &SettingsMenu::DrawDistanceUp)
      .Method("ToggleParticles", &SettingsMenu::ToggleParticles)
      .Method("QualityDown", &SettingsMenu::QualityDown)
      .Method("QualityUp", &SettingsMenu::QualityUp)
      .Method("ResolutionDown", &SettingsMenu::ResolutionDown)
      .Method("ResolutionUp", &SettingsMenu::ResolutionUp)
      .Method("ShadowsDown", &SettingsMenu::ShadowsDown)
      .Method("ShadowsUp", &SettingsMenu::ShadowsUp)
      .Method("ToggleFullscreen", &SettingsMenu::ToggleFullscreen)
      .Method("ToggleVsync", &SettingsMenu::ToggleVsync)
      .Method("SteeringPrev", &SettingsMenu::SteeringPrev)
      .Method("SteeringNext", &SettingsMenu::SteeringNext)
      .Method("TiltDown", &SettingsMenu::TiltDown)
      .Method("TiltUp", &SettingsMenu::TiltUp)
      .Method("ToggleInvertCamera", &SettingsMenu::ToggleInvertCamera)
      .Method("ToggleShowFps", &SettingsMenu::ToggleShowFps)
      .Method("Rebind", &SettingsMenu::Rebind)
      .Method("Close", &SettingsMenu::Close);
}

namespace {
constexpr int kSchemeCount = 3;  ///< 1 wheel, 2 tilt, 3 arrows

GameSettings& S() { return GameSettings::Current(); }
std::string OnOff(bool on) { return on ? "ON" : "OFF"; }
// Adds a half before cutting off the fraction, so float error from repeated steps does not show:
// 0.6999999 becomes 70.49999 and reads "70%".
std::string Percent(float fraction) { return TextFormat::Int(int(fraction * 100 + 0.5f)) + "%"; }
// Labels are optional: one that is not set is skipped.
void Set(const Ref<UiText>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

// Anything but 1 and 2 reads "ARROWS", also the 0 of a new profile, in line with SteeringPrev and
// SteeringNext, which take such a value as 3.
std::string SettingsMenu::SteeringCaption(int scheme) {
  switch (scheme) {
    case 1: return "WHEEL";
    case 2: return "TILT";
    default: return "ARROWS";
  }
}

std::string SettingsMenu::ShadowsCaption(int shadows) {
  switch (shadows) {
    case 0: return "OFF";
    case 1: return "LOW";
    default: return "HIGH";
  }
}

// Opening the screen drops a wait for a key left from before and redraws, since values may have
// changed while it was hidden.
void SettingsMenu::OnEnabled() {
  rebinding_.clear();
  Refresh();
}

void SettingsMenu::Refresh() {
  const GameSettings& s = S();
  Set(volumeText, Percent(s.masterVolume));
  Set(drawDistanceText, Percent(s.drawDistance));
  Set(particlesText, OnOff(s.particles));
  Set(fullscreenText, OnOff(s.fullscreen));
  Set(vsyncText, OnOff(s.vsync));
  Set(steeringText, SteeringCaption(PlayerData::steeringType));
  Set(tiltText, TextFormat::General(s.tiltSensitivity));
  Set(invertCameraText, OnOff(s.invertCamera));
  Set(showFpsText, OnOff(s.showFps));
  // The caption comes from comparing the values, not from the stored quality, so a preset altered
  // by hand reads "CUSTOM".
  Set(qualityText, GameSettings::PresetName(s.MatchingPreset()));
  Set(resolutionText, Percent(s.resolutionScale));
  Set(shadowsText, ShadowsCaption(s.shadows));
  const auto& actions = KeyBindings::Actions();
  // Labels and actions are paired by index, so keyTexts must follow the order of Actions; the
  // shorter of the two lists ends the loop.
  for (size_t i = 0; i < keyTexts.size() && i < actions.size(); ++i)
    Set(keyTexts[i], actions[i].name == rebinding_ ? "PRESS A KEY" : KeyBindings::KeyOf(actions[i].name));
}

// The new value must be in the live settings before this call, because Save, Apply and Refresh all
// read it from there.
void SettingsMenu::Changed() {
  S().Save();
  S().Apply();
  Refresh();
}

// The limit also catches rounding: steps of 0.1 are not exact in a float and could otherwise end
// slightly below 0.
void SettingsMenu::VolumeDown() { S().masterVolume = std::max(0.0f, S().masterVolume - GameSettings::kVolumeStep); Changed(); }
void SettingsMenu::VolumeUp() { S().masterVolume = std::min(1.0f, S().masterVolume + GameSettings::kVolumeStep); Changed(); }
void SettingsMenu::DrawDistanceDown() {
  // Quarter steps are exact in a float: 0.75 goes to 0.5, and a further press stays at 0.5.
  S().drawDistance = std::max(GameSettings::kDrawDistanceMin, S().drawDistance - GameSettings::kDrawDistanceStep);
  Changed();
}
void SettingsMenu::DrawDistanceUp() {
  S().drawDistance = std::min(GameSettings::kDrawDistanceMax, S().drawDistance + GameSettings::kDrawDistanceStep);
  Changed();
}
void SettingsMenu::ToggleParticles() { S().particles = !S().particles; Changed(); }
// Steps from the preset last chosen, even when the label reads "CUSTOM": with quality at medium,
// one press down gives low. At the lowest preset a press applies low again, which replaces
// graphics changed by hand.
void SettingsMenu::QualityDown() { S().ApplyPreset(std::max(int(GameSettings::kLow), S().quality - 1)); Changed(); }
void SettingsMenu::QualityUp() { S().ApplyPreset(std::min(int(GameSettings::kHigh), S().quality + 1)); Changed(); }
void SettingsMenu::ResolutionDown() {
  S().resolutionScale = std::max(GameSettings::kResolutionMin, S().resolutionScale - GameSettings::kResolutionStep);
  Changed();
}
void SettingsMenu::ResolutionUp() {
  S().resolutionScale = std::min(GameSettings::kResolutionMax, S().resolutionScale + GameSettings::kResolutionStep);
  Changed();
}
void SettingsMenu::ShadowsDown() { S().shadows = std::max(0, S().shadows - 1); Changed(); }
// Stops at the highest level instead of wrapping round, unlike the steering scheme.
void SettingsMenu::ShadowsUp() { S().shadows = std::min(GameSettings::kShadowsMax, S().shadows + 1); Changed(); }
void SettingsMenu::ToggleFullscreen() { S().fullscreen = !S().fullscreen; Changed(); }
void SettingsMenu::ToggleVsync() { S().vsync = !S().vsync; Changed(); }
// Half steps between 0.5 and 4 give eight possible values, all exact in a float.
void SettingsMenu::TiltDown() { S().tiltSensitivity = std::max(GameSettings::kTiltMin, S().tiltSensitivity - GameSettings::kTiltStep); Changed(); }
void SettingsMenu::TiltUp() { S().tiltSensitivity = std::min(GameSettings::kTiltMax, S().tiltSensitivity + GameSettings::kTiltStep); Changed(); }
void SettingsMenu::ToggleInvertCamera() { S().invertCamera = !S().invertCamera; Changed(); }
void SettingsMenu::ToggleShowFps() { S().showFps = !S().showFps; Changed(); }

// The first holder that exists takes the scheme; with neither, only the static value is set and
// nothing is stored here. Changed is not used because the scheme is no part of GameSettings.
void SettingsMenu::SetSteering(int scheme) {
  if (GameManager::instance) GameManager::instance->SetStereringType(scheme);  // applies and saves
  else if (PlayerData::instance) PlayerData::instance->SetSteeringType(scheme);
  else PlayerData::steeringType = scheme;
  Refresh();
}

// Schemes outside 1..3 (a new profile has 0) step from the arrows.
void SettingsMenu::SteeringPrev() {
  int now = PlayerData::steeringType >= 1 && PlayerData::steeringType <= kSchemeCount ? PlayerData::steeringType : 3;
  // Wraps round: 1 goes to 3, and 0, taken as 3, goes to 2.
  SetSteering(now == 1 ? kSchemeCount : now - 1);
}
void SettingsMenu::SteeringNext() {
  int now = PlayerData::steeringType >= 1 && PlayerData::steeringType <= kSchemeCount ? PlayerData::steeringType : 3;
  // Wraps the other way: 3 goes to 1, and so does 0, taken as 3.
  SetSteering(now == kSchemeCount ? 1 : now + 1);
}

// Pressing another row during a wait moves the wait to that action, and disarming makes OnFrame
// skip a frame again.
void SettingsMenu::Rebind(const std::string& action) {
  rebinding_ = action;
  rebindArmed_ = false;
  Refresh();
}

void SettingsMenu::Close() {
  // Ends the wait before hiding, so that rebinding() does not go on naming an action while the
  // screen is closed.
  rebinding_.clear();
  object().SetActive(false);
}

void SettingsMenu::OnFrame() {
  if (!rebinding_.empty()) {
    if (!rebindArmed_) {  // the key that pressed the row's button is not the new key
      // The first frame after Rebind only arms the wait; keys count from the second one on.
      rebindArmed_ = true;
      return;
    }
    const std::string& key = Engine::Current().System<InputSystem>().keyDownThisFrame();
    // No key yet: the wait has no time limit and goes on next frame.
    if (key.empty()) return;
    if (key != "Escape") KeyBindings::Bind(rebinding_, key);
    // Must be cleared before Refresh, or the row would still read "PRESS A KEY". The label then
    // shows the map's key, whether or not Bind succeeded.
    rebinding_.clear();
    Refresh();
  }
}

}  // namespace taiga
