/*
 * Links the on-screen lever to the player's truck. A click flips the indicator and passes its new
 * value to the gear change, which writes the indicator again and then the truck's gear flags, so
 * it can also be called directly with a value.
 */
#include "equipment/TowGear.h"

#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "progression/level/GameManager.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(TowGear)

void TowGear::Reflect(TypeBuilder<TowGear>& t) {
  TAIGA_FIELDS(t, TowGear, gearBoxScrollbar, gearBoxButton)
      .Method("Toggle", &TowGear::Toggle)
      .Method("ChangeGear", &TowGear::ChangeGear);
}

void TowGear::OnFirstFrame() {
  if (GameManager::instance && GameManager::instance->playerTransform)
    vdx_ = GameManager::instance->playerTransform->object().GetComponent<VdxCarControllerV2>();
  if (!gearBoxButton) return;
  // Earlier listeners go first, so that one click cannot toggle twice.
  gearBoxButton->RemoveAllListeners();
  Ref<TowGear> self = this;
  gearBoxButton->AddListener([self] { if (self) self->Toggle(); });
}

void TowGear::Toggle() {
  if (!vdx_ || !gearBoxScrollbar || vdx_->currentGear > 1) return;
  // Rounding turns any position into one of two states: 0.3 counts as forward and flips to 1, 0.8
  // as reverse and flips to 0.
  gearBoxScrollbar->SetValue(Mathf::RoundToInt(gearBoxScrollbar->value()) != 0 ? 0.0f : 1.0f);
  ChangeGear(gearBoxScrollbar->value());
}

void TowGear::ChangeGear(float val) {
  const bool reverse = Mathf::RoundToInt(val) != 0;
  if (gearBoxScrollbar) gearBoxScrollbar->SetValue(reverse ? 1.0f : 0.0f);
  if (!vdx_) return;
  vdx_->changingGear = false;
  if (reverse) {
    vdx_->automaticGear = false;
    vdx_->currentGear = 1;
    vdx_->reverseGear = true;
  } else {
    vdx_->automaticGear = true;
    vdx_->reverseGear = false;
  }
}

}  // namespace taiga
