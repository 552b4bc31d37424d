#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/PointerHandler.h"

namespace taiga {

class RectTransform;

/// A touch joystick: the finger pulls the knob (a child rect transform) away from the centre of this
/// object's rectangle, and the deflection, -1..1 on each axis (right and up positive), is published to
/// the named input axes ("RotationStickHor3"). Releasing the finger, or disabling the joystick, returns
/// the knob and the axes to 0.
class OnScreenJoystick : public Component, public PointerHandler {
  TAIGA_COMPONENT(OnScreenJoystick)
 public:
  std::string horizontalAxis;  ///< axis name for the x deflection; empty: none
  std::string verticalAxis;    ///< axis name for the y deflection; empty: none
  Ref<RectTransform> knob;     ///< moved with the finger; may be absent
  float radius = 0;            ///< reference units of full deflection; 0: half the rectangle's width
  float deadZone = 0.1f;       ///< deflections below this fraction publish 0

  static void Reflect(TypeBuilder<OnScreenJoystick>& t);

  Vector2 deflection() const { return deflection_; }

  void OnPointerDown(PointerEventData& e) override { Follow(e.position); }
  void OnDrag(PointerEventData& e) override { Follow(e.position); }
  void OnPointerUp(PointerEventData&) override { Centre(); }
  void OnDisabled() override { Centre(); }

 private:
  void Follow(Vector2 canvasPoint);
  void Centre();
  void Publish();

  Vector2 deflection_;
};

}  // namespace taiga
