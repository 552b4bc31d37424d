#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

/// The menu's screens (title, steering, mode, levels, garage, upgrades, settings, controls): one is on
/// show at a time. Open(name) shows one; a screen that the menu's own logic activates (the garage, the
/// steering or mode choice) takes over the same way; a screen that closes itself with nothing opened in
/// its place gives way to the one shown before it.
class MenuScreens : public Component {
  TAIGA_COMPONENT(MenuScreens)
 public:
  std::vector<Ref<SceneObject>> screens;

  static void Reflect(TypeBuilder<MenuScreens>& t);
  void OnCreated() override;
  void OnFrame() override;

  /// Shows the screen of this object name and hides the others.
  void Open(const std::string& name);
  /// The screen on show, or nullptr.
  SceneObject* current() const { return current_; }
  /// The live screens controller of the menu, or nullptr.
  static MenuScreens* Find();

 private:
  void Show(SceneObject* screen);

  Ref<SceneObject> current_;
  std::vector<Ref<SceneObject>> history_;  ///< screens shown before, latest last
};

}  // namespace taiga
