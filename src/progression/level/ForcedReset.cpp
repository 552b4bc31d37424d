/*
 * Polls the button on every frame and loads the scene again by its name.
 */
#include "progression/level/ForcedReset.h"

#include "platform/input/Input.h"

namespace taiga {

TAIGA_REGISTER(ForcedReset)

void ForcedReset::OnFrame() {
  if (Input::GetButtonDown("ResetObject")) Engine::Current().LoadScene(Engine::Current().sceneName());
}

}  // namespace taiga
