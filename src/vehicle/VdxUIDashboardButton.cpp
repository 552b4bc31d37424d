/*
 * Flips one switch on the controllable trucks and shades the button's image to match. Act and
 * Check both search the scene again before looping, so trucks that appeared or left since the last
 * call are accounted for, and a truck with canControl off is skipped by both.
 */
#include "vehicle/VdxUIDashboardButton.h"

#include "platform/ui/UiImage.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VdxUIDashboardButton)

namespace {
constexpr float kOnShade = 1;
constexpr float kOffShade = 0.25f;

/// The controller flag a switch button toggles; nullptr for Start (the engine is toggled instead).
bool* FlagOf(VdxCarControllerV2& car, ButtonType type) {
  switch (type) {
    case ButtonType::ABS: return &car.ABS;
    case ButtonType::ESP: return &car.ESP;
    case ButtonType::TCS: return &car.TCS;
    case ButtonType::Headlights: return &car.headLightsOn;
    case ButtonType::Tow: return &car.towOn;
    case ButtonType::Start: return nullptr;
  }
  return nullptr;
}
}  // namespace

void VdxUIDashboardButton::Reflect(TypeBuilder<VdxUIDashboardButton>& t) {
  TAIGA_FIELDS(t, VdxUIDashboardButton, _buttonType, cars)
      .Method("Act", &VdxUIDashboardButton::Act)
      .Method("Check", &VdxUIDashboardButton::Check);
}

void VdxUIDashboardButton::FindCars() {
  cars.clear();
  for (VdxCarControllerV2* car : FindObjectsOfType<VdxCarControllerV2>()) cars.push_back(car);
}

void VdxUIDashboardButton::Act() {
  FindCars();
  for (auto& car : cars) {
    if (!car || !car->canControl) continue;
    if (_buttonType == ButtonType::Start) car->KillOrStartEngine();
    else if (bool* flag = FlagOf(*car, _buttonType)) *flag = !*flag;
  }
  Check();
}

void VdxUIDashboardButton::Check() {
  FindCars();
  // Start has no flag, so the dereference of FlagOf's result below relies on this return. Tow has
  // a flag but leaves the image as it is.
  if (_buttonType == ButtonType::Start || _buttonType == ButtonType::Tow) return;
  UiImage* image = GetComponent<UiImage>();
  // Each controllable truck writes the same image, so with several of them the last in the list
  // decides the shade.
  for (auto& car : cars) {
    if (!car || !car->canControl || !image) continue;
    float a = *FlagOf(*car, _buttonType) ? kOnShade : kOffShade;
    image->color = Color(a, a, a, 1);
  }
}

}  // namespace taiga
