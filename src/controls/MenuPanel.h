#pragma once

#include <vector>

#include "platform/engine/Api.h"
#include "platform/ui/Button.h"

namespace taiga {

/// Marks a screen or overlay that the keyboard and a gamepad can work (MenuNavigator): the topmost
/// active panel takes the focus; the first active one of `backButtons` is what Escape and a gamepad's B
/// press (a screen may have one way back per mode).
class MenuPanel : public Component {
  TAIGA_COMPONENT(MenuPanel)
 public:
  std::vector<Ref<Button>> backButtons;  ///< none: Escape does nothing here
  Ref<Button> firstSelected;  ///< focused when the panel opens; none: its first button

  static void Reflect(TypeBuilder<MenuPanel>& t);
  /// The first back button on show, or nullptr.
  Button* ActiveBackButton() const;
};

}  // namespace taiga
