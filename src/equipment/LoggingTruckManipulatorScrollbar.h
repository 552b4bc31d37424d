#pragma once

#include <string>

#include "equipment/SpringBackLever.h"
#include "platform/engine/Api.h"
#include "platform/ui/PointerHandler.h"

namespace taiga {

class Scrollbar;

/// A spring-back lever of the logging-truck crane (on a UI scrollbar's object): `pressed` while a pointer holds it,
/// `value` the handle's place copied every frame while pressed (0.5 is the middle: hold). Releasing springs
/// the handle back to the middle. `keyAxis` names the desktop axis that works the same lever.
class LoggingTruckManipulatorScrollbar : public Component, public PointerHandler {
  TAIGA_COMPONENT(LoggingTruckManipulatorScrollbar)
 public:
  bool pressed = false;   ///< a pointer (or the key axis) holds the lever
  float value = 0.5f;     ///< 0..1, copied from the scrollbar while pressed
  std::string keyAxis;    ///< desktop axis (-1..1) working this lever; empty: none

  static void Reflect(TypeBuilder<LoggingTruckManipulatorScrollbar>& t);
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
