/*
 * Merges pointer and key input into one lever state held by the caller.
 */
#include "equipment/SpringBackLever.h"

#include "platform/input/Input.h"
#include "platform/ui/Scrollbar.h"

namespace taiga {

void SpringBackLever::Reset(Scrollbar* bar, bool& pressed, float& value) {
  if (bar) bar->SetValue(kMiddle);
  pressed = false;
  value = kMiddle;
}

void SpringBackLever::Release(Scrollbar* bar, bool& pressed) {
  pressed = false;
  if (bar) bar->SetValue(kMiddle);
}

void SpringBackLever::Frame(Scrollbar* bar, bool& pressed, float& value, const std::string& keyAxis) {
  const float axis = keyAxis.empty() ? 0.0f : Input::GetAxisRaw(keyAxis);
  if (axis != 0) {
    keyHeld_ = true;
    pressed = true;
    // Axis -1 puts the handle at 0, 0.5 at 0.75 and 1 at 1.
    if (bar) bar->SetValue(kMiddle + kMiddle * axis);
  } else if (keyHeld_) {
    // Released only once after key use; otherwise a resting axis would break a pointer's hold
    // every frame.
    keyHeld_ = false;
    Release(bar, pressed);
  }
  if (pressed && bar) value = bar->value();
}

}  // namespace taiga
