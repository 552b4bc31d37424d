/*
 * Decides once, on the first frame, which panel the button opens, then adds a click listener for
 * it.
 */
#include "progression/menu/ChooseNextMenu.h"

#include "platform/ui/Button.h"
#include "progression/profile/PlayerData.h"

namespace taiga {

TAIGA_REGISTER(ChooseNextMenu)

void ChooseNextMenu::Reflect(TypeBuilder<ChooseNextMenu>& t) {
  TAIGA_FIELDS(t, ChooseNextMenu, chooseSteering, chooseGameMode);
}

void ChooseNextMenu::OnFirstFrame() {
  Button* button = GetComponent<Button>();
  Ref<SceneObject> next = chooseGameMode;
  if (PlayerData::menuSteeringChoose == 1) {
    // The flag is cleared when the button first appears, not when it is clicked.
    PlayerData::menuSteeringChoose = 0;
    if (PlayerData::instance) PlayerData::instance->SaveData();
    next = chooseSteering;
  }
  // `next` is captured by value, so clearing the flag above does not change where this click
  // leads.
  if (button) button->AddListener([next] { if (next) next->SetActive(true); });
}

}  // namespace taiga
