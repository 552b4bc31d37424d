/*
 * Turns pointer events into presses and clicks, and picks the tint and image that show the
 * button's state. Down, up, enter and exit maintain two flags that StateTint reads, while a
 * pointer click goes through the same Click that code can call, so both meet the same checks.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"

namespace taiga {

TAIGA_REGISTER(Button)

void Button::Reflect(TypeBuilder<Button>& t) {
  TAIGA_FIELDS(t, Button, interactable)
      .Field("onClick", &Button::onClickCalls)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Method("Click", &Button::Click);
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(object()); }

void Button::Click() {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  auto calls = onClickCalls;  // a call may change the list (or destroy this button)
  for (const UiCall& call : calls) call.Invoke();
  onClick_.Invoke();
}

Color Button::StateTint() const {
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

UiImage* Button::TargetImage() const { return targetGraphic ? targetGraphic.get() : GetComponent<UiImage>(); }

void Button::OnPointerDown(PointerEventData&) { pressed_ = held_ = IsInteractable(); }
void Button::OnPointerUp(PointerEventData&) { pressed_ = held_ = false; }
// Leaving drops only the pressed look; held_ remembers the press, so sliding back on restores it,
// unless the press began while the button was not interactable.
void Button::OnPointerExit(PointerEventData&) { pressed_ = false; }
void Button::OnPointerEnter(PointerEventData&) { pressed_ = held_; }
void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace taiga
