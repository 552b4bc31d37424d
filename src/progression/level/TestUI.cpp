/*
 * Fills two optional labels once, on the first frame of a development build; later changes of
 * level or mode are not followed.
 */
#include "progression/level/TestUI.h"

#include "progression/profile/PlayerData.h"

namespace taiga {

TAIGA_REGISTER(TestUI)

void TestUI::Reflect(TypeBuilder<TestUI>& t) { TAIGA_FIELDS(t, TestUI, lvl, regime); }

void TestUI::OnFirstFrame() {
  if (!Engine::Current().isDevelopmentBuild()) return;
  if (lvl) {
    // Activated here so that the label can be stored inactive in the scene.
    lvl->object().SetActive(true);
    lvl->text = "LEVEL:" + TextFormat::Int(PlayerData::missionLevel);
  }
  if (regime) {
    regime->object().SetActive(true);
    regime->text = "REGIME:" + EnumToString(PlayerData::GetGameRegime());
  }
}

}  // namespace taiga
