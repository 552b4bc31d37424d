#include "controls/MenuPanel.h"

namespace taiga {

TAIGA_REGISTER(MenuPanel)

void MenuPanel::Reflect(TypeBuilder<MenuPanel>& t) {
  t.Field("backButton", &MenuPanel::backButton).Field("firstSelected", &MenuPanel::firstSelected);
}

}  // namespace taiga
