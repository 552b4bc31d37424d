/*
 * Offers one start operation per mode, taking the level number. Each prepares and saves the
 * profile before asking for the scene, because the level controller reads the mode and the level
 * from there.
 */
#include "progression/level/LevelStartMenu.h"

#include "core/SceneNames.h"
#include "progression/level/LevelLauncher.h"

namespace taiga {

TAIGA_REGISTER(LevelStartMenu)

void LevelStartMenu::Reflect(TypeBuilder<LevelStartMenu>& t) {
  t.Method("StartStory", &LevelStartMenu::StartStory).Method("StartCareer", &LevelStartMenu::StartCareer);
}

void LevelStartMenu::StartStory(int level) {
  PrepareLevelStart(GameRegime::Story, level);
  Engine::Current().LoadScene(SceneNames::kGame);
}

void LevelStartMenu::StartCareer(int level) {
  PrepareLevelStart(GameRegime::Career, level);
  Engine::Current().LoadScene(SceneNames::kGame);
}

}  // namespace taiga
