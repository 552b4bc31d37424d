/*
 * Loads the running scene again under its own name when the "RestartScene" button is released.
 */
#include "controls/VdxResetScene.h"

#include "platform/input/Input.h"

namespace taiga {

TAIGA_REGISTER(VdxResetScene)

void VdxResetScene::OnFrame() {
  if (Input::GetButtonUp("RestartScene")) Engine::Current().LoadScene(Engine::Current().sceneName());
}

}  // namespace taiga
