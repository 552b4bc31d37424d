#pragma once

#include <string>

#include "equipment/SpringBackLever.h"
#include "platform/engine/Api.h"
#include "platform/ui/PointerHandler.h"

namespace taiga {

class Scrollbar;

/// A spring-back lever of the timber-truck crane, the same as the logging truck's
/// (LoggingTruckManipulatorScrollbar): `pressed`, `value` copied while pressed, spring-back on release,
/// `keyAxis` for the desktop.
class ManipulatorScrollbar : public Component, public PointerHandler {
  TAIGA_COMPONENT(ManipulatorScrollbar)
 public:
  bool pressed = false;   ///< a pointer (or the key axis) holds the lever
  float value = 0.5f;     ///< 0..1, copied from the scrollbar while pressed
  std::string keyAxis;    ///< desktop axis (-1..1) working this lever; empty: none

  static void Reflect(TypeBuilder<ManipulatorScrollbar>& t);
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnPointerDown(PointerEventData&) override { pressed = true; }
  void OnPointerUp(PointerEventData&) override;

 private:
  Scrollbar* Bar() const;
  SpringBackLever lever_;
};

}  // namespace taiga
