/*
 * Opens and closes the pause overlay and stops or resumes the game along with it. Whether the menu
 * is open is read from the panel's active flag, so there is no second state to keep in step.
 * Pausing goes through GameManager where there is one, otherwise straight to the time scale.
 */
#include "progression/hud/PauseMenu.h"

#include "platform/input/Input.h"
#include "progression/level/GameManager.h"

namespace taiga {

TAIGA_REGISTER(PauseMenu)

void PauseMenu::Reflect(TypeBuilder<PauseMenu>& t) {
  TAIGA_FIELDS(t, PauseMenu, panel, settings, commonGUI)
      .Method("Open", &PauseMenu::Open)
      .Method("Resume", &PauseMenu::Resume)
      .Method("Restart", &PauseMenu::Restart)
      .Method("OpenSettings", &PauseMenu::OpenSettings)
      .Method("Menu", &PauseMenu::Menu);
}

// Both may be left visible in the scene; hiding them makes isOpen start out false.
void PauseMenu::OnCreated() {
  if (panel) panel->SetActive(false);
  if (settings) settings->SetActive(false);
}

bool PauseMenu::isOpen() const { return panel && panel->activeSelf(); }

void PauseMenu::OnFrame() {
  if (!Input::GetButtonDown("Pause")) return;
  if (settings && settings->activeSelf()) return;  // the settings screen takes its own Escape
  if (isOpen()) Resume();
  else Open();
}

void PauseMenu::Open() {
  if (isOpen() || (commonGUI && !commonGUI->activeInHierarchy())) return;
  if (GameManager::instance) GameManager::instance->Pause();
  else Time::SetTimeScale(0);
  if (panel) panel->SetActive(true);
}

void PauseMenu::Resume() {
  if (panel) panel->SetActive(false);
  // Settings left active would make OnFrame ignore the pause button from then on.
  if (settings) settings->SetActive(false);
  if (GameManager::instance) GameManager::instance->Play();
  else Time::SetTimeScale(1);
}

void PauseMenu::Restart() {
  if (GameManager::instance) GameManager::instance->Restart();
}

void PauseMenu::OpenSettings() {
  if (settings) settings->SetActive(true);
}

void PauseMenu::Menu() {
  if (GameManager::instance) GameManager::instance->Menu();
}

}  // namespace taiga
