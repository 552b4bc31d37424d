#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// The settings screen, shared by the title and the pause menu: each row's buttons change one setting,
/// which applies at once and is stored at once (GameSettings, the profile's steering scheme,
/// KeyBindings). A key row waits for the next key pressed (Escape keeps the old key). The back button
/// (which Escape and a gamepad's B press, through the screen's MenuPanel) closes the screen.
class SettingsMenu : public Component {
  TAIGA_COMPONENT(SettingsMenu)
 public:
  Ref<UiText> volumeText, drawDistanceText, particlesText, fullscreenText, vsyncText;
  Ref<UiText> steeringText, tiltText, invertCameraText, showFpsText;
  Ref<UiText> qualityText, resolutionText, shadowsText;
  std::vector<Ref<UiText>> keyTexts;  ///< one per KeyBindings action, in their order

  static void Reflect(TypeBuilder<SettingsMenu>& t);
  void OnEnabled() override;
  void OnFrame() override;

  void VolumeDown();
  void VolumeUp();
  void DrawDistanceDown();
  void DrawDistanceUp();
  void ToggleParticles();
  /// Steps the graphics preset (low, medium, high), which sets draw distance, resolution, shadows and
  /// particles together.
  void QualityDown();
  void QualityUp();
  void ResolutionDown();
  void ResolutionUp();
  /// Sun shadows: off, low, high.
  void ShadowsDown();
  void ShadowsUp();
  void ToggleFullscreen();
  void ToggleVsync();
  /// Steps the steering scheme (1 wheel, 2 tilt, 3 arrows) and applies it to the driven truck.
  void SteeringPrev();
  void SteeringNext();
  void TiltDown();
  void TiltUp();
  void ToggleInvertCamera();
  void ToggleShowFps();
  /// Waits for the key to give the action of this name.
  void Rebind(const std::string& action);
  /// Hides the screen.
  void Close();
  /// Brings every label up to date.
  void Refresh();

  /// The caption of a steering scheme.
  static std::string SteeringCaption(int scheme);
  /// The caption of a shadow setting (0 "OFF", 1 "LOW", 2 "HIGH").
  static std::string ShadowsCaption(int shadows);
  /// The action waiting for a key, or empty.
  const std::string& rebinding() const { return rebinding_; }

 private:
  void Changed();
  void SetSteering(int scheme);

  std::string rebinding_;
  bool rebindArmed_ = false;  ///< a frame has passed since the row was pressed
};

}  // namespace taiga
