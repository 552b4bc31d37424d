/*
 * Converts pointer positions to a 0..1 value and that value to handle anchors. A press stores
 * grabOffset_, which the drags after it subtract, and pointer moves end in SetValue, the one place
 * that clamps, moves the handle and raises the event. Positions are fractions of the bar measured
 * in the value's direction, so the other methods need not look at the direction.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace taiga {

TAIGA_REGISTER(Scrollbar)

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
  TAIGA_FIELDS(t, Scrollbar, handleRect, direction)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size)
      .Field("interactable", &Scrollbar::interactable);
}

bool Scrollbar::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(object()); }

void Scrollbar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // Compared after clamping, so dragging on past an end raises no further events.
  if (value == value_) return;
  value_ = value;
  UpdateHandle();
  onValueChanged.Invoke(value_);
}

// The handle spans [start, start + size] of the bar along the value's direction and the full cross axis.
void Scrollbar::UpdateHandle() const {
  RectTransform* h = handleRect.get();
  if (!h) return;
  float s = std::clamp(size, 0.0f, 1.0f);
  // The start travels over the part the handle leaves free: size 0.2 and value 0.5 give 0.4 to
  // 0.6, and value 1 gives 0.8 to 1.
  float start = value_ * (1.0f - s), end = start + s;
  switch (direction) {
    case ScrollbarDirection::LeftToRight: h->anchorMin = {start, 0}; h->anchorMax = {end, 1}; break;
    case ScrollbarDirection::RightToLeft: h->anchorMin = {1 - end, 0}; h->anchorMax = {1 - start, 1}; break;
    case ScrollbarDirection::TopToBottom: h->anchorMin = {0, start}; h->anchorMax = {1, end}; break;
    case ScrollbarDirection::BottomToTop: h->anchorMin = {0, 1 - end}; h->anchorMax = {1, 1 - start}; break;
  }
}

float Scrollbar::AlongBar(Vector2 canvasPoint) const {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return 0;
  UiRect r = rt->rect();
  Vector2 p = rt->CanvasToLocal(canvasPoint);
  // The tiny minimum avoids dividing by zero on a bar without extent. Results may lie outside 0..1
  // when the pointer leaves the bar.
  float tx = (p.x - r.min.x) / std::max(r.size().x, 1e-6f), ty = (p.y - r.min.y) / std::max(r.size().y, 1e-6f);
  switch (direction) {
    case ScrollbarDirection::LeftToRight: return tx;
    case ScrollbarDirection::RightToLeft: return 1 - tx;
    case ScrollbarDirection::TopToBottom: return ty;
    case ScrollbarDirection::BottomToTop: return 1 - ty;
  }
  return tx;
}

float Scrollbar::HandleCentre() const {
  float s = std::clamp(size, 0.0f, 1.0f);
  return value_ * (1.0f - s) + s * 0.5f;
}

void Scrollbar::SetValueFromPointer(Vector2 canvasPoint) {
  float s = std::clamp(size, 0.0f, 1.0f);
  // A handle as long as the bar has nowhere to go, and the division below would be by zero.
  if (s >= 1.0f) return;
  float centre = AlongBar(canvasPoint) - grabOffset_;
  // Inverse of HandleCentre: with size 0.2, a centre at 0.3 gives (0.3 - 0.1) / 0.8 = 0.25.
  SetValue((centre - s * 0.5f) / (1.0f - s));
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  float at = AlongBar(e.position), half = std::clamp(size, 0.0f, 1.0f) * 0.5f;
  bool onHandle = std::abs(at - HandleCentre()) <= half;
  // Grabbing at 0.55 a handle centred on 0.5 stores 0.05, so a drag to 0.65 puts the centre at 0.6
  // without a jump. Off the handle it is reset, or the previous grab's offset would shift the
  // centring.
  grabOffset_ = onHandle ? at - HandleCentre() : 0.0f;
  if (!onHandle) SetValueFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetValueFromPointer(e.position);
}

}  // namespace taiga
