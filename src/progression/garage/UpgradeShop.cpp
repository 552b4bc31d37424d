/*
 * Fills an upgrade panel and carries out purchases without keeping state of its own: money, mode
 * and price tables come from PlayerData on each call, the levels from the truck passed in.
 * UpdateValues and Buy both go through Level and Price, so the price on show is the one charged.
 */
#include "progression/garage/UpgradeShop.h"

#include "platform/engine/TextFormat.h"
#include "progression/profile/PlayerData.h"

namespace taiga::UpgradeShop {
namespace {

const std::map<int32_t, int32_t>& Table(Kind kind) {
  switch (kind) {
    case Kind::Engine: return PlayerData::EngineUpgrade;
    case Kind::Brakes: return PlayerData::BreaksUpgrade;
    case Kind::Steering: break;
  }
  return PlayerData::SteerUpgrade;
}

void Show(UiText* label, const std::string& text) {
  if (label) label->text = text;
}

void ShowKind(const PlayerCar& car, Kind kind, UiText* price, UiText* level, Button* button) {
  const int l = Level(car, kind);
  Show(price, TextFormat::Int(Price(kind, l)));
  Show(level, "LEVEL " + TextFormat::Int(l));
  if (button) button->interactable = l != TopLevel();
}

}  // namespace

// The engine table's size caps all three kinds. With five entries a truck at level 4 can still
// reach 5, then no more. A level below the cap that is missing from the brake or steering table
// would cost 0.
int TopLevel() { return int(PlayerData::EngineUpgrade.size()); }

int Level(const PlayerCar& car, Kind kind) {
  const GameRegime regime = PlayerData::GetGameRegime();
  switch (kind) {
    case Kind::Engine: return car.EngineUpgrade(regime);
    case Kind::Brakes: return car.BrakeUpgrade(regime);
    case Kind::Steering: break;
  }
  return car.SteerUpgrade(regime);
}

int Price(Kind kind, int level) {
  const auto& table = Table(kind);
  auto it = table.find(level);
  return it == table.end() ? 0 : it->second;
}

void UpdateValues(const Labels& labels, const PlayerCar* car) {
  Show(labels.money, TextFormat::Int(PlayerData::Gold()));
  // Without a truck only the money is refreshed; the other labels and the buttons keep their last
  // state.
  if (!car) return;
  ShowKind(*car, Kind::Engine, labels.engine, labels.engineLevel, labels.engineButton);
  ShowKind(*car, Kind::Brakes, labels.breaks, labels.breaksLevel, labels.breaksButton);
  ShowKind(*car, Kind::Steering, labels.steer, labels.steerLevel, labels.steerButton);
}

bool Buy(PlayerCar* car, Kind kind) {
  if (!car) return false;
  const int level = Level(*car, kind);
  if (level >= TopLevel()) return false;
  const int price = Price(kind, level);
  if (PlayerData::Gold() < price) return false;
  // Every refusal comes before this first change. Money equal to the price is enough: 500 buys a
  // 500 upgrade and leaves 0.
  PlayerData::SetGold(PlayerData::Gold() - price);
  const GameRegime regime = PlayerData::GetGameRegime();
  switch (kind) {
    case Kind::Engine: car->SetEngineUpgrade(regime, level + 1); break;
    case Kind::Brakes: car->SetBrakeUpgrade(regime, level + 1); break;
    case Kind::Steering: car->SetSteerUpgrade(regime, level + 1); break;
  }
  return true;
}

}  // namespace taiga::UpgradeShop
