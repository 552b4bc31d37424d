#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/PointerHandler.h"

namespace taiga {

/// A touch pedal or direction button: while held, `input` ramps up to 1 at `sensitivity` per second, and
/// back down to 0 when released. The truck controller reads `input` every physics step. On desktop the
/// optional `key` works the button too. Pointer events arrive through OnPointerDown/Up/Exit.
class VdxUIController : public Component, public PointerHandler {
  TAIGA_COMPONENT(VdxUIController)
 public:
  float input = 0;        ///< current value, 0..1
  float sensitivity = 5;  ///< ramp rate, per second (0.2 s from 0 to 1 at the default)
  bool pressing = false;  ///< held now
  std::string key;        ///< keyboard key (SDL name, "W"); empty: touch only

  static void Reflect(TypeBuilder<VdxUIController>& t);
  void OnFrame() override;
  void OnDisabled() override;

  /// Pointer went down on the button.
  void OnPointerDown(PointerEventData&) override { pressing = true; }
  /// Pointer went up.
  void OnPointerUp(PointerEventData&) override { pressing = false; }
  /// The finger slid off the button: released.
  void OnPointerExit(PointerEventData&) override { pressing = false; }
  /// Drops the value to 0 at once and releases the button.
  void Reset();

  /// One frame of the ramp: `input` moves by dt x sensitivity towards 1 (up) or 0, clamped to 0..1.
  static float Ramp(float input, bool up, float sensitivity, float dt);
};

}  // namespace taiga
