/*
 * Forwards the events of one UI lever to SpringBackLever, which writes this component's `pressed`
 * and `value` through references. The scrollbar is looked up again on each call, and only the
 * key-axis state lives in `lever_`.
 */
#include "equipment/LoggingTruckManipulatorScrollbar.h"

#include "platform/ui/Scrollbar.h"

namespace taiga {

TAIGA_REGISTER(LoggingTruckManipulatorScrollbar)

void LoggingTruckManipulatorScrollbar::Reflect(TypeBuilder<LoggingTruckManipulatorScrollbar>& t) {
  TAIGA_FIELDS(t, LoggingTruckManipulatorScrollbar, pressed, value, keyAxis);
}

Scrollbar* LoggingTruckManipulatorScrollbar::Bar() const { return GetComponent<Scrollbar>(); }
void LoggingTruckManipulatorScrollbar::OnCreated() { SpringBackLever::Reset(Bar(), pressed, value); }
void LoggingTruckManipulatorScrollbar::OnEnabled() { SpringBackLever::Reset(Bar(), pressed, value); }
void LoggingTruckManipulatorScrollbar::OnDisabled() { SpringBackLever::Reset(Bar(), pressed, value); }
// `value` is not reset here, so a reader has to look at `pressed` first.
void LoggingTruckManipulatorScrollbar::OnPointerUp(PointerEventData&) { SpringBackLever::Release(Bar(), pressed); }
void LoggingTruckManipulatorScrollbar::OnFrame() { lever_.Frame(Bar(), pressed, value, keyAxis); }

}  // namespace taiga
