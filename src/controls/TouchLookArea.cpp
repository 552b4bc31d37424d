#include "controls/TouchLookArea.h"

#include "platform/input/InputSystem.h"

namespace taiga {

TAIGA_REGISTER(TouchLookArea)

void TouchLookArea::Reflect(TypeBuilder<TouchLookArea>& t) { TAIGA_FIELDS(t, TouchLookArea, sensitivity); }

void TouchLookArea::OnDrag(PointerEventData& e) { drag_ += e.delta; }

void TouchLookArea::Publish(Vector2 axes) {
  InputSystem& input = Engine::Current().System<InputSystem>();
  input.PublishAxis("Mouse X", axes.x);
  input.PublishAxis("Mouse Y", axes.y);
}

// The drag gathered since the last frame becomes this frame's look; a still finger looks nowhere.
void TouchLookArea::OnFrame() {
  if (drag_ == Vector2{} && !published_) return;
  Publish({drag_.x * sensitivity, -drag_.y * sensitivity});  // the reference y runs down the screen
  published_ = drag_ != Vector2{};
  drag_ = {};
}

void TouchLookArea::OnDisabled() {
  if (published_) Publish({});
  published_ = false;
  drag_ = {};
}

}  // namespace taiga
