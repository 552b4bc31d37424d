/*
 * Turns a held state into a gradual 0..1 value. Pointer handlers and the optional key both write
 * `pressing`, and OnFrame feeds it to Ramp.
 */
#include "controls/VdxUIController.h"

#include "platform/input/Input.h"

namespace taiga {

TAIGA_REGISTER(VdxUIController)

void VdxUIController::Reflect(TypeBuilder<VdxUIController>& t) {
  TAIGA_FIELDS(t, VdxUIController, input, sensitivity, pressing, key)
      .Method("Reset", &VdxUIController::Reset);
}

float VdxUIController::Ramp(float value, bool up, float rate, float dt) {
  // At rate 5 and a 0.02 s frame the step is 0.1; the clamp cuts any overshoot.
  value += up ? dt * rate : -dt * rate;
  return Mathf::Clamp01(value);
}

void VdxUIController::OnFrame() {
  // A key edge decides this frame's direction; otherwise the held state does.
  bool up = pressing;
  if (!key.empty() && Input::GetKeyDown(key)) {
    pressing = true;
    up = true;
  } else if (!key.empty() && Input::GetKeyUp(key)) {
    pressing = false;
    up = false;
  }
  input = Ramp(input, up, sensitivity, Time::deltaTime());
}

// Without this, `input` would keep its last value while the button is disabled.
void VdxUIController::OnDisabled() { Reset(); }

void VdxUIController::Reset() {
  pressing = false;
  input = 0;
}

}  // namespace taiga
