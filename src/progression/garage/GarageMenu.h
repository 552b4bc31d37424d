#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace taiga {

class MenuController;
struct PlayerCar;

/// The garage: steps through the profile's trucks (UAZ, Zil, Ural, Kraz, Maz), shows each one's model,
/// its price or the go label and three figures, buys the shown truck in Career mode or starts the
/// chosen level with it, and grants money (the free bonus, a rewarded video, and a cheat bonus in
/// development builds). Selecting a truck makes it the profile's current one at once. Field names are
/// the contract with the menu scene.
class GarageMenu : public Component {
  TAIGA_COMPONENT(GarageMenu)
 public:
  Ref<UiText> MoneyText;
  Ref<UiText> CostText;         ///< the price, or "GO     "
  Ref<UiText> EngineText, BreaksText, TiresText;
  Ref<Button> LeftButton, RightButton;
  Ref<SceneObject> cheatButton;      ///< shown in development builds only
  Ref<UiImage> CoinSpriteImage;      ///< beside a price only
  Ref<SceneObject> CameraGameObject; ///< the garage camera, active while the garage is
  Ref<SceneObject> MainCamera;       ///< the menu camera, inactive while the garage is
  std::vector<Ref<SceneObject>> CarList;  ///< one display model per truck, in the profile's order
  std::vector<float> SpeedList;      ///< base speed figure per truck
  std::vector<float> KList;          ///< scale of the figures per truck
  std::vector<int32_t> CostList;     ///< content list; prices come from the profile
  int32_t numberCar = 0;             ///< index of the shown truck in the profile's list
  Ref<UiText> NameText;              ///< the shown truck's model name (none: not shown)

  /// The go label: the word and five spaces.
  static constexpr const char* kGoLabel = "GO     ";
  static constexpr int32_t kFreeBonus = 1000;
  static constexpr int32_t kCheatBonus = 10000;

  static void Reflect(TypeBuilder<GarageMenu>& t);
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// Steps to the next truck (direction non-zero) or the previous one (0).
  void ClickButtonArrow(int direction);
  /// Shows the truck at numberCar: arrows, model, money, price or go label, figures.
  void ShowSelectCar();
  /// Makes the truck at `carNumber` the profile's current one (nothing is saved).
  void SetCurrentCar(int carNumber);
  /// Buys the shown truck (Career, not owned, enough money; saved at once) or starts the level.
  void ClickButtonBuy();
  /// Development builds: 10000 money.
  void ClickButtonCheat();
  /// 1000 money, shown at once and saved.
  void Free();
  /// A rewarded video: 1000 money when the reward was earned.
  void WacthAd();

  int countCar() const { return countCar_; }
  /// The figure texts of a truck: "SPEED: " ..., "BREAKS: " ..., "TIRES " ... in the general float form.
  static std::string SpeedFigure(float speed, int engineLevel, float k);
  static std::string BrakesFigure(int brakeLevel, float k);
  static std::string TiresFigure(int steerLevel, float k);

 private:
  void SetInitialCarNumber();
  void ShowMoney();
  PlayerCar* ShownCar() const;
  float ListValue(const std::vector<float>& list, int n, float fallback) const;

  int countCar_ = 0;
  bool shown_ = false;  ///< ShowSelectCar has run
  int playerCurrentCar_ = -1;  ///< index of the shown truck's profile entry
  Ref<MenuController> menu_;
  Event<>::Id goldChangedId_ = 0;
};

}  // namespace taiga
