#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/Button.h"

namespace taiga {

/// Marks a screen or overlay that the keyboard and a gamepad can work (MenuNavigator): the topmost
/// active panel takes the focus; `backButton` is what Escape and a gamepad's B press.
class MenuPanel : public Component {
  TAIGA_COMPONENT(MenuPanel)
 public:
  Ref<Button> backButton;     ///< none: Escape does nothing here
  Ref<Button> firstSelected;  ///< focused when the panel opens; none: its first button

  static void Reflect(TypeBuilder<MenuPanel>& t);
};

}  // namespace taiga
