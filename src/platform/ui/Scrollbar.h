#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/PointerHandler.h"

namespace taiga {

class RectTransform;

/// Which way a scrollbar's value grows.
enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
TAIGA_ENUM(ScrollbarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A UI scrollbar: a handle (a child rect transform) that slides along the bar's rectangle; value 0..1
/// is the handle's place. Pressing on the handle grabs it where it was touched; pressing elsewhere on the
/// bar centres the handle under the pointer; dragging moves it. Setting the value by code moves the handle
/// too (the crane levers spring back to 0.5 on release that way). Other components on the same object
/// (the crane's lever logic) get the same pointer events.
class Scrollbar : public Component, public PointerHandler {
  TAIGA_COMPONENT(Scrollbar)
 public:
  Ref<RectTransform> handleRect;  ///< the handle; its anchors are set from the value
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  float size = 0.2f;              ///< handle length as a fraction of the bar, 0..1
  bool interactable = true;
  /// Raised with the new value whenever it changes.
  Event<float> onValueChanged;

  static void Reflect(TypeBuilder<Scrollbar>& t);

  float value() const { return value_; }
  /// Clamps to 0..1, moves the handle and raises onValueChanged when the value changed.
  void SetValue(float value);
  /// Places the handle for the current value (the UI system calls it before drawing).
  void UpdateHandle() const;
  bool IsInteractable() const;

  void OnCreated() override { UpdateHandle(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  /// Where a canvas point lies along the bar in the value's direction: 0 at the value-0 end, 1 at the other.
  float AlongBar(Vector2 canvasPoint) const;
  float HandleCentre() const;
  void SetValueFromPointer(Vector2 canvasPoint);

  float value_ = 0;
  float grabOffset_ = 0;  ///< fraction of the bar between the pointer and the handle centre when grabbed
};

}  // namespace taiga
