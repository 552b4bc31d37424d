#pragma once

#include <vector>

#include "platform/engine/Api.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiCall.h"

namespace taiga {

class UiImage;

/// A pressable UI button. A click (pointer released over the button it went down on) calls the content
/// calls in `onClickCalls`, then the listeners added in code, while the button is interactable (and every
/// canvas group above it is). Its target image is tinted by state: normal, pressed, disabled.
class Button : public Component, public PointerHandler {
  TAIGA_COMPONENT(Button)
 public:
  bool interactable = true;
  std::vector<UiCall> onClickCalls;                   ///< content bindings
  Ref<UiImage> targetGraphic;                         ///< tinted image; none: the image on this object
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};     ///< tint while not interactable

  static void Reflect(TypeBuilder<Button>& t);

  /// Adds a click listener; keep the id to remove it.
  Event<>::Id AddListener(Event<>::Handler handler) { return onClick_.Add(std::move(handler)); }
  void RemoveListener(Event<>::Id id) { onClick_.Remove(id); }
  /// Removes the listeners added in code (content bindings stay).
  void RemoveAllListeners() { onClick_.Clear(); }
  int listenerCount() const { return onClick_.count(); }
  /// Clicks the button as a pointer would: nothing happens while it is not interactable.
  void Click();
  /// interactable, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  /// The state tint for the target image, applied by the UI system before drawing.
  Color StateTint() const;
  UiImage* TargetImage() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnDisabled() override { pressed_ = held_ = false; }

 private:
  Event<> onClick_;
  bool pressed_ = false;  ///< held and over the button
  bool held_ = false;     ///< held, wherever the pointer is
};

}  // namespace taiga
