/*
 * Forwards the calls of the in-level buttons to the current GameManager, one method to the method
 * of the same name. It keeps no state and decides nothing itself, so the rules for pausing,
 * restarting or shifting have to be changed in GameManager. A new button action needs both a
 * forwarding method and its entry in Reflect.
 */
#include "progression/hud/LevelHud.h"

#include "progression/level/GameManager.h"

namespace taiga {

TAIGA_REGISTER(LevelHud)

void LevelHud::Reflect(TypeBuilder<LevelHud>& t) {
  t.Method("Pause", &LevelHud::Pause)
      .Method("Play", &LevelHud::Play)
      .Method("Restart", &LevelHud::Restart)
      .Method("Menu", &LevelHud::Menu)
      .Method("NextLevel", &LevelHud::NextLevel)
      .Method("LoadLast", &LevelHud::LoadLast)
      .Method("DiffLock", &LevelHud::DiffLock)
      .Method("LowGear", &LevelHud::LowGear)
      .Method("TutorialCompleted", &LevelHud::TutorialCompleted)
      .Method("Popup", &LevelHud::Popup);
}

namespace {
// Read on every call instead of being stored, so a replaced GameManager is picked up at once;
// callers test the result for null.
GameManager* Level() { return GameManager::instance.get(); }
}  // namespace

void LevelHud::Pause() { if (GameManager* g = Level()) g->Pause(); }
void LevelHud::Play() { if (GameManager* g = Level()) g->Play(); }
void LevelHud::Restart() { if (GameManager* g = Level()) g->Restart(); }
void LevelHud::Menu() { if (GameManager* g = Level()) g->Menu(); }
void LevelHud::NextLevel() { if (GameManager* g = Level()) g->NextLevel(); }
void LevelHud::LoadLast() { if (GameManager* g = Level()) g->LoadLast(); }
void LevelHud::DiffLock() { if (GameManager* g = Level()) g->DiffLock(); }
void LevelHud::LowGear() { if (GameManager* g = Level()) g->LowGear(); }
void LevelHud::TutorialCompleted() { if (GameManager* g = Level()) g->TutorialCompleted(); }
void LevelHud::Popup(const std::string& message) { if (GameManager* g = Level()) g->Popup(message); }

}  // namespace taiga
