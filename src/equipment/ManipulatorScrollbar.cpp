/*
 * Binds a UI lever to the shared spring-back behaviour: pointer and lifecycle events reset or
 * release it, and the frame step copies the handle into `value`. Cranes poll `pressed` and
 * `value`; nothing is sent to them.
 */
#include "equipment/ManipulatorScrollbar.h"

#include "platform/ui/Scrollbar.h"

namespace taiga {

TAIGA_REGISTER(ManipulatorScrollbar)

void ManipulatorScrollbar::Reflect(TypeBuilder<ManipulatorScrollbar>& t) {
  TAIGA_FIELDS(t, ManipulatorScrollbar, pressed, value, keyAxis);
}

Scrollbar* ManipulatorScrollbar::Bar() const { return GetComponent<Scrollbar>(); }
void ManipulatorScrollbar::OnCreated() { SpringBackLever::Reset(Bar(), pressed, value); }
void ManipulatorScrollbar::OnEnabled() { SpringBackLever::Reset(Bar(), pressed, value); }
void ManipulatorScrollbar::OnDisabled() { SpringBackLever::Reset(Bar(), pressed, value); }
void ManipulatorScrollbar::OnPointerUp(PointerEventData&) { SpringBackLever::Release(Bar(), pressed); }
// Runs while unpressed too, since the key axis can press the lever.
void ManipulatorScrollbar::OnFrame() { lever_.Frame(Bar(), pressed, value, keyAxis); }

}  // namespace taiga
