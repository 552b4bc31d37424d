/*
 * Picks a panel's way back: the first button in list order that is set and active in the
 * hierarchy.
 */
#include "controls/MenuPanel.h"

namespace taiga {

TAIGA_REGISTER(MenuPanel)

void MenuPanel::Reflect(TypeBuilder<MenuPanel>& t) {
  TAIGA_FIELDS(t, MenuPanel, backButtons, firstSelected);
}

Button* MenuPanel::ActiveBackButton() const {
  for (const Ref<Button>& b : backButtons)
    if (b && b->object().activeInHierarchy()) return b.get();
  return nullptr;
}

}  // namespace taiga
