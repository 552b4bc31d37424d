#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// Keeps the player's settings in force in a scene: when created it loads them and applies the sound,
/// graphics and window settings, on its first frame the key settings; every frame it gives the driven
/// truck the tilt sensitivity, turns the orbit camera's vertical drag the chosen way and shows the frame
/// rate when asked. On the root of the menu and of the in-level interface.
class LiveSettings : public Component {
  TAIGA_COMPONENT(LiveSettings)
 public:
  Ref<UiText> fpsLabel;  ///< "60 FPS", shown only with the setting on

  static void Reflect(TypeBuilder<LiveSettings>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float fpsClock_ = 0;  ///< unscaled seconds since the label changed
  int fpsFrames_ = 0;
};

}  // namespace taiga
