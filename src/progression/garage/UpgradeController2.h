#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace taiga {

struct PlayerCar;

/// The garage's own upgrade strip: the same prices, levels and purchases as UpgradeController, always for
/// the profile's current truck, without cameras or mode buttons. It follows the garage's arrows.
class UpgradeController2 : public Component {
  TAIGA_COMPONENT(UpgradeController2)
 public:
  Ref<UiText> moneyText, engineText, breaksText, steerText, engineLevelText, breaksLevelText, steerLevelText;
  Ref<Button> engineButton, breaksButton, towButton;  ///< towButton buys steering

  static void Reflect(TypeBuilder<UpgradeController2>& t);
  void OnEnabled() override;
  void OnFrame() override;

  void UpdateValues();
  void UpgradeEngine();
  void UpgradeBreaks();
  void UpgradeSteering();
  /// The truck being upgraded, or nullptr.
  PlayerCar* car() const;

 private:
  void Upgrade(int kind);
  int plCar_ = -1;
};

}  // namespace taiga
