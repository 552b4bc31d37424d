#include "controls/VdxResetScene.h"

#include "platform/input/Input.h"

namespace taiga {

TAIGA_REGISTER(VdxResetScene)

void VdxResetScene::OnFrame() {
  if (Input::GetKeyUp("R")) Engine::Current().LoadScene(Engine::Current().sceneName());
}

}  // namespace taiga
