#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/PointerHandler.h"

namespace taiga {

/// A screen area (a UI element, usually the right half) that turns a finger's drag into the "Mouse X"
/// and "Mouse Y" axes, so the walking character looks around on a touch screen as with a mouse.
class TouchLookArea : public Component, public PointerHandler {
  TAIGA_COMPONENT(TouchLookArea)
 public:
  float sensitivity = 0.08f;  ///< axis units per reference pixel of drag in one frame

  static void Reflect(TypeBuilder<TouchLookArea>& t);
  void OnDrag(PointerEventData& e) override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void Publish(Vector2 axes);
  Vector2 drag_;
  bool published_ = false;
};

}  // namespace taiga
