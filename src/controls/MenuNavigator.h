#pragma once

#include <vector>

#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace taiga {

class MenuPanel;

/// Works the on-screen buttons from the keyboard and a gamepad: on the topmost active MenuPanel the
/// arrow keys and the d-pad move the focus to the nearest button in that direction, Tab (or the right
/// shoulder) to the next one in order, Enter (or A) presses the focused button and Escape (or B) the
/// panel's back button. The focus frame is drawn round the focused button once a key has moved it.
class MenuNavigator : public Component {
  TAIGA_COMPONENT(MenuNavigator)
 public:
  Ref<RectTransform> focusFrame;  ///< anchored at the canvas's top-left; fitted round the focused button
  Ref<Button> focused;            ///< the button Enter presses

  static void Reflect(TypeBuilder<MenuNavigator>& t);
  void OnFrame() override;

  /// The topmost active panel, or nullptr.
  static MenuPanel* TopPanel();
  /// The buttons of `panel` that can be pressed now, in hierarchy order.
  static std::vector<Button*> Buttons(const MenuPanel& panel);
  /// The button nearest `from` in `direction` (canvas units, y down), or nullptr.
  static Button* Nearest(const std::vector<Button*>& buttons, const Button& from, Vector2 direction);

 private:
  void Move(const std::vector<Button*>& buttons, Vector2 direction);
  void PlaceFrame();

  Ref<MenuPanel> panel_;      ///< the panel the focus belongs to
  bool keyboardUsed_ = false; ///< the frame shows once a key or the d-pad moved the focus
};

}  // namespace taiga
