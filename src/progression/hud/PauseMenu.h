#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The pause menu of a level: the pause button, the Escape key and a gamepad's Start open it (pausing
/// the game through the level controller) and close it again; its buttons resume, restart the level,
/// open the settings or go back to the menu. Nothing opens it once the level has ended (the level's
/// common interface is gone) or while the settings screen is up over it.
class PauseMenu : public Component {
  TAIGA_COMPONENT(PauseMenu)
 public:
  Ref<SceneObject> panel;     ///< the pause overlay
  Ref<SceneObject> settings;  ///< the settings screen opened from it
  Ref<SceneObject> commonGUI; ///< the level's interface; while it is hidden (level over) pausing is off

  static void Reflect(TypeBuilder<PauseMenu>& t);
  void OnCreated() override;
  void OnFrame() override;

  /// Pauses the game and shows the overlay.
  void Open();
  /// Hides the overlay and plays on.
  void Resume();
  /// Plays on and loads the level again.
  void Restart();
  /// Shows the settings screen over the overlay.
  void OpenSettings();
  /// Plays on and goes back to the menu.
  void Menu();
  bool isOpen() const;
};

}  // namespace taiga
