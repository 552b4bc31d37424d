#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace taiga {

class MenuController;
struct PlayerCar;

/// The upgrade screen: prices and levels of the engine, brakes and steering of one truck and buttons
/// that raise a level for money (saved at once). In Career mode it upgrades the profile's current truck
/// and leads back to the garage; in Story mode it upgrades the level's truck, shows it through that
/// truck's own camera and offers the go button and the way back to the missions. Field names are the
/// contract with the menu scene.
class UpgradeController : public Component {
  TAIGA_COMPONENT(UpgradeController)
 public:
  Ref<MenuController> menu;
  Ref<UiText> moneyText, engineText, breaksText, steerText, engineLevelText, breaksLevelText, steerLevelText;
  Ref<SceneObject> missionButton;  ///< shown in Story mode
  Ref<SceneObject> garageButton;   ///< shown in Career mode
  Ref<SceneObject> garageCamera;
  Ref<Button> engineButton, breaksButton, towButton, go;  ///< towButton buys steering
  Ref<SceneObject> mainCamera, uazCamera, zilCamera, krazCamera, uralCamera, mazCamera;

  static void Reflect(TypeBuilder<UpgradeController>& t);
  void OnEnabled() override;

  void UpdateValues();
  void UpgradeEngine();
  void UpgradeBreaks();
  void UpgradeSteering();

  /// The truck being upgraded (a profile entry), or nullptr.
  PlayerCar* car() const;

 private:
  void SetUpCameras(bool career);
  void Upgrade(int kind);

  int plCar_ = -1;  ///< index of the upgraded truck in the profile
};

}  // namespace taiga
