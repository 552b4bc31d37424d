#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class VdxCarControllerV2;

/// What a dashboard switch button switches.
enum class ButtonType : int32_t { Start = 0, ABS = 1, ESP = 2, TCS = 3, Headlights = 4, Tow = 5 };
TAIGA_ENUM(ButtonType, Start, ABS, ESP, TCS, Headlights, Tow)

/// A dashboard switch (engine start, ABS, ESP, TCS, headlights, tow) acting on the truck the player drives;
/// the aid and light buttons are shaded bright when their switch is on and dark when off.
class VdxUIDashboardButton : public Component {
  TAIGA_COMPONENT(VdxUIDashboardButton)
 public:
  ButtonType _buttonType = ButtonType::Start;
  Event<> CarDecouple;  ///< offered to the tow controller; never raised here
  std::vector<Ref<VdxCarControllerV2>> cars;  ///< every truck controller, refreshed by Act and Check

  static void Reflect(TypeBuilder<VdxUIDashboardButton>& t);
  void OnFirstFrame() override { Check(); }
  /// The button's click: switches the driven truck's flag (or its engine), then Check.
  void Act();
  /// Shades the button after its driven truck's flag: grey level 1 on, 0.25 off (not Start and Tow).
  void Check();

 private:
  void FindCars();
};

}  // namespace taiga
