#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace taiga {

struct PlayerCar;

/// What the two upgrade panels share: their labels and buttons, the refresh of both and the purchase
/// of one upgrade level, for one truck in the current mode.
namespace UpgradeShop {

/// The three kinds of upgrade.
enum class Kind { Engine, Brakes, Steering };

/// A panel's labels and buttons (any may be absent).
struct Labels {
  UiText* money = nullptr;
  UiText* engine = nullptr;  ///< price of the next level
  UiText* breaks = nullptr;
  UiText* steer = nullptr;
  UiText* engineLevel = nullptr;  ///< "LEVEL n"
  UiText* breaksLevel = nullptr;
  UiText* steerLevel = nullptr;
  Button* engineButton = nullptr;  ///< interactable below the top level
  Button* breaksButton = nullptr;
  Button* steerButton = nullptr;
};

/// The top upgrade level (the price tables' entry count).
int TopLevel();
/// The level of `kind` of `car` in the current mode.
int Level(const PlayerCar& car, Kind kind);
/// The price of raising `level` by one (the table entry), 0 outside the table.
int Price(Kind kind, int level);
/// Shows the money, the next prices and the levels of `car`; buttons are interactable below the top.
void UpdateValues(const Labels& labels, const PlayerCar* car);
/// Buys the next level of `kind` for `car` when it is below the top and the money suffices: the money
/// goes down by the price and the level up by one. False (and nothing changed) otherwise.
bool Buy(PlayerCar* car, Kind kind);

}  // namespace UpgradeShop
}  // namespace taiga
