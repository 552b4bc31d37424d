#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class Button;
class Scrollbar;
class VdxCarControllerV2;

/// The tow truck's two-position gear lever on screen: the button toggles between automatic forward
/// driving (indicator 0) and reverse (indicator 1), only while the truck is in first gear or lower.
class TowGear : public Component {
  TAIGA_COMPONENT(TowGear)
 public:
  Ref<Scrollbar> gearBoxScrollbar;  ///< the indicator: 0 forward, 1 reverse
  Ref<Button> gearBoxButton;        ///< the lever

  static void Reflect(TypeBuilder<TowGear>& t);
  void OnFirstFrame() override;
  /// The lever's click.
  void Toggle();
  /// Sets forward (val rounds to 0) or reverse (otherwise) on the player's truck.
  void ChangeGear(float val);

 private:
  Ref<VdxCarControllerV2> vdx_;  ///< the player's truck
};

}  // namespace taiga
