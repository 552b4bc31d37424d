/*
 * Runs the garage screen as a loop around one index, numberCar. Enabling the garage sets the index
 * from the profile's current truck, the arrows move it, and both end in ShowSelectCar, which marks
 * that truck as current and redraws the screen. Buying acts on the entry marked last, through
 * ShownCar, so the mark has to be set before a click is handled. While the garage is enabled, a
 * GoldChanged subscription keeps the money text up to date.
 */
#include "progression/garage/GarageMenu.h"

#include "platform/services/AdNetwork.h"
#include "progression/menu/MenuController.h"
#include "progression/profile/PlayerData.h"

namespace taiga {

TAIGA_REGISTER(GarageMenu)

void GarageMenu::Reflect(TypeBuilder<GarageMenu>& t) {
  TAIGA_FIELDS(t, GarageMenu, MoneyText, CostText, EngineText, BreaksText, TiresText, LeftButton, RightButton,
               cheatButton, CoinSpriteImage, CameraGameObject, MainCamera, CarList, SpeedList, KList,
               CostList, numberCar, NameText)
      .Method("ClickButtonArrow", &GarageMenu::ClickButtonArrow)
      .Method("ShowSelectCar", &GarageMenu::ShowSelectCar)
      .Method("SetCurrentCar", &GarageMenu::SetCurrentCar)
      .Method("ClickButtonBuy", &GarageMenu::ClickButtonBuy)
      .Method("ClickButtonCheat", &GarageMenu::ClickButtonCheat)
      .Method("Free", &GarageMenu::Free)
      .Method("WacthAd", &GarageMenu::WacthAd);
}

namespace {
PlayerData* Profile() { return PlayerData::instance.get(); }
int TruckCount() { return Profile() ? int(Profile()->playerCars.size()) : 0; }
}  // namespace

// The garage's first frame comes one frame after it is first shown, by when the truck shown (the current
// one, or the Story level's) is already chosen: starting again from 0 then would leave the arrows stepping
// from the first truck while another one is on the stand.
void GarageMenu::OnFirstFrame() {
  if (!shown_) numberCar = 0;
  countCar_ = TruckCount();
  menu_ = Engine::Current().FindObjectOfType<MenuController>(true);
}

void GarageMenu::OnEnabled() {
  if (cheatButton) cheatButton->SetActive(Engine::Current().isDevelopmentBuild());
  // Here and in OnDisabled the new camera goes on before the old one goes off, so the switch
  // leaves no moment without an active camera.
  if (CameraGameObject) CameraGameObject->SetActive(true);
  if (MainCamera) MainCamera->SetActive(false);
  countCar_ = TruckCount();
  Ref<GarageMenu> self = this;
  // The id is kept so that OnDisabled can remove the handler; otherwise each showing of the garage
  // would add another one.
  goldChangedId_ = PlayerData::GoldChanged.Add([self] { if (self) self->ShowMoney(); });  // money shows at once
  SetInitialCarNumber();
  SetCurrentCar(numberCar);
  ShowSelectCar();
}

void GarageMenu::OnDisabled() {
  PlayerData::GoldChanged.Remove(goldChangedId_);
  if (MainCamera) MainCamera->SetActive(true);
  if (CameraGameObject) CameraGameObject->SetActive(false);
}

// The first entry marked current wins. When none is marked, the first truck gets the mark, so a
// profile with trucks has a current one from here on.
void GarageMenu::SetInitialCarNumber() {
  PlayerData* p = Profile();
  if (!p) return;
  for (int i = 0; i < int(p->playerCars.size()); ++i)
    if (p->playerCars[i].current) {
      numberCar = i;
      return;
    }
  numberCar = 0;
  if (!p->playerCars.empty()) p->playerCars[0].current = true;
}

void GarageMenu::SetCurrentCar(int carNumber) {
  PlayerData* p = Profile();
  // A number outside the list changes nothing: the former truck keeps its mark and stays the one
  // ShownCar returns.
  if (!p || carNumber < 0 || carNumber >= int(p->playerCars.size())) return;
  for (PlayerCar& car : p->playerCars) car.current = false;
  p->playerCars[carNumber].current = true;
  playerCurrentCar_ = carNumber;
}

// The pointer leads into the profile's vector, so use it at once and do not keep it across changes
// to that list.
PlayerCar* GarageMenu::ShownCar() const {
  PlayerData* p = Profile();
  if (!p || playerCurrentCar_ < 0 || playerCurrentCar_ >= int(p->playerCars.size())) return nullptr;
  return &p->playerCars[playerCurrentCar_];
}

// Only 0 steps back; any other value, -1 included, steps forward. The index stays in range because
// ShowSelectCar disables the arrow at either end of the list.
void GarageMenu::ClickButtonArrow(int direction) {
  numberCar += direction != 0 ? 1 : -1;
  ShowSelectCar();
}

float GarageMenu::ListValue(const std::vector<float>& list, int n, float fallback) const {
  return n >= 0 && n < int(list.size()) ? list[n] : fallback;
}

// A level counts double here: speed 80, level 3 and k 1.5 give 80 + 3 * 1.5 * 2 = 89.
std::string GarageMenu::SpeedFigure(float speed, int engineLevel, float k) {
  return "SPEED: " + TextFormat::General(speed + float(engineLevel) * k * 2);
}
// Levels count from 0, and the added 1 keeps an unimproved truck from showing zero: level 2 with k
// 10 gives 30. The tires figure works the same way.
std::string GarageMenu::BrakesFigure(int brakeLevel, float k) {
  return "BREAKS: " + TextFormat::General(float(brakeLevel + 1) * k);
}
std::string GarageMenu::TiresFigure(int steerLevel, float k) {
  return "TIRES " + TextFormat::General(float(steerLevel + 1) * k);
}

void GarageMenu::ShowMoney() {
  if (MoneyText) MoneyText->text = TextFormat::Int(PlayerData::Gold());
}

void GarageMenu::ShowSelectCar() {
  // Counts again in case no profile was loaded at the earlier count; with 0 the right arrow would
  // stay disabled.
  if (countCar_ == 0) countCar_ = TruckCount();
  shown_ = true;
  const int n = numberCar;
  if (LeftButton) LeftButton->interactable = n > 0;
  if (RightButton) RightButton->interactable = n < countCar_ - 1;
  SetCurrentCar(n);
  // All models go off first, because TruckShowroom may have left a different one on for the title.
  for (const Ref<SceneObject>& model : CarList)
    if (model) model->SetActive(false);
  if (n >= 0 && n < int(CarList.size()) && CarList[n]) CarList[n]->SetActive(true);
  ShowMoney();
  const PlayerCar* car = ShownCar();
  if (!car) return;
  if (NameText) NameText->text = EnumToString(car->type);
  const GameRegime regime = PlayerData::GetGameRegime();
  // Outside Career ownership does not matter, so every truck shows the go label and no coin.
  const bool go = car->bought || regime != GameRegime::Career;
  if (CostText) CostText->text = go ? kGoLabel : TextFormat::Int(car->price);
  if (CoinSpriteImage) CoinSpriteImage->SetEnabled(!go);
  // Lists shorter than the truck list fall back to scale 1 and base speed 0.
  const float k = ListValue(KList, n, 1);
  if (EngineText) EngineText->text = SpeedFigure(ListValue(SpeedList, n, 0), car->EngineUpgrade(regime), k);
  if (BreaksText) BreaksText->text = BrakesFigure(car->BrakeUpgrade(regime), k);
  if (TiresText) TiresText->text = TiresFigure(car->SteerUpgrade(regime), k);
}

// A purchase is saved at once, as every other money change is: a purchase kept only in memory would be
// lost if the game were killed before the next save.
void GarageMenu::ClickButtonBuy() {
  PlayerCar* car = ShownCar();
  if (!car) return;
  if (!car->bought && PlayerData::GetGameRegime() == GameRegime::Career) {
    // Gold equal to the price is enough and leaves 0; with less, the click does nothing.
    if (PlayerData::Gold() < car->price) return;
    car->bought = true;
    PlayerData::SetGold(PlayerData::Gold() - car->price);
    if (Profile()) Profile()->SaveData();
    // Redraws the price as the go label and returns, so the click that buys does not also start
    // the level; that takes a second click.
    ShowSelectCar();
    return;
  }
  // Looks the menu up again if the first frame did not find it. Without one, nothing is saved or
  // started.
  if (!menu_) menu_ = Engine::Current().FindObjectOfType<MenuController>(true);
  if (!menu_) return;
  if (Profile()) Profile()->SaveData();
  menu_->StartGame();
}

void GarageMenu::ClickButtonCheat() { PlayerData::SetGold(PlayerData::Gold() + kCheatBonus); }

void GarageMenu::Free() {
  PlayerData::SetGold(PlayerData::Gold() + kFreeBonus);
  // Set directly as well, since the GoldChanged handler is gone while the garage is disabled.
  ShowMoney();
  if (Profile()) Profile()->SaveData();
}

void GarageMenu::WacthAd() {
  // The video ends later, when the garage may no longer exist, so the callback holds a Ref and
  // tests it before use.
  Ref<GarageMenu> self = this;
  Engine::Current().System<AdNetwork>().ShowRewardedVideo([self](bool earned) {
    if (earned && self) self->Free();
  });
}

}  // namespace taiga
