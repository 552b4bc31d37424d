/*
 * Turns a finger position into a knob offset and a deflection, then publishes that to the input
 * axes. Follow and Centre both end in Publish, so knob and axes change together.
 */
#include "platform/ui/OnScreenJoystick.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"

namespace taiga {

TAIGA_REGISTER(OnScreenJoystick)

void OnScreenJoystick::Reflect(TypeBuilder<OnScreenJoystick>& t) {
  TAIGA_FIELDS(t, OnScreenJoystick, horizontalAxis, verticalAxis, knob, radius, deadZone);
}

void OnScreenJoystick::Follow(Vector2 canvasPoint) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  UiRect r = rt->rect();
  float reach = radius > 0 ? radius : r.size().x * 0.5f;
  if (reach <= 0) return;
  // With a reach of 100, a finger 150 right of the centre gives offset (100, 0) and deflection (1,
  // 0).
  Vector2 offset = Vector2::ClampMagnitude(rt->CanvasToLocal(canvasPoint) - r.center(), reach);
  deflection_ = {offset.x / reach, -offset.y / reach};  // screen y points down; up is positive
  if (knob) knob->anchoredPosition = offset;
  Publish();
}

void OnScreenJoystick::Centre() {
  deflection_ = {};
  if (knob) knob->anchoredPosition = {};
  Publish();
}

void OnScreenJoystick::Publish() {
  InputSystem& input = Engine::Current().System<InputSystem>();
  // The dead zone tests the length, so both axes drop to 0 together; deflection_ itself keeps the
  // raw value.
  bool live = deflection_.magnitude() >= deadZone;
  if (!horizontalAxis.empty()) input.PublishAxis(horizontalAxis, live ? deflection_.x : 0.0f);
  if (!verticalAxis.empty()) input.PublishAxis(verticalAxis, live ? deflection_.y : 0.0f);
}

}  // namespace taiga
