#pragma once

#include "platform/ui/PointerEventData.h"

namespace taiga {

/// Implemented by components that take pointer events on a UI object (buttons, scrollbars, event
/// triggers, the touch pedals). The UI system sends a pointer's events to the nearest object, from the
/// one hit upwards, that has an enabled handler, and to every handler on that object.
///
/// Order for one press: enter, down; drag begin and drags once it moved past the threshold; exit and enter
/// when it slides off or onto an object; on release: up, click (released over the pressed object), drag
/// end (if it dragged), exit. Called from the UI system's frame step, before the components' frame hooks.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace taiga
