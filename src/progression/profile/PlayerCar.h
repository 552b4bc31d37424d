#pragma once

#include <cstdint>

#include "core/CarType.h"
#include "core/GameRegime.h"

namespace taiga {

/// One truck of the profile: purchase state and upgrade levels, kept separately per game mode.
/// A plain record stored in the save file; field names, types and order are the stored format.
struct PlayerCar {
  CarType type = CarType::UAZ;      ///< Which truck.
  int32_t engineUpgradeStory = 1;   ///< Engine upgrade level in Story mode, 1 .. 11.
  int32_t engineUpgradeCareer = 1;  ///< Engine upgrade level in Career mode, 1 .. 11.
  int32_t brakeUpgradeStory = 1;    ///< Brake upgrade level in Story mode, 1 .. 11.
  int32_t brakeUpgradeCareer = 1;   ///< Brake upgrade level in Career mode, 1 .. 11.
  int32_t steerUpgradeStory = 1;    ///< Steering upgrade level in Story mode, 1 .. 11.
  int32_t steerUpgradeCareer = 1;   ///< Steering upgrade level in Career mode, 1 .. 11.
  int32_t price = 0;                ///< Purchase price in money, >= 0.
  bool bought = false;              ///< The player owns this truck (Career mode only).
  bool current = false;             ///< The truck selected in the garage.

  PlayerCar() = default;
  /// A truck with every upgrade level at 1, not current.
  PlayerCar(CarType carType, int32_t carPrice, bool isBought)
      : type(carType), price(carPrice), bought(isBought) {}

  /// The engine upgrade level of `regime` (Career for any value other than Story).
  int32_t EngineUpgrade(GameRegime regime) const {
    return Pick(regime, engineUpgradeStory, engineUpgradeCareer);
  }
  /// The brake upgrade level of `regime`.
  int32_t BrakeUpgrade(GameRegime regime) const {
    return Pick(regime, brakeUpgradeStory, brakeUpgradeCareer);
  }
  /// The steering upgrade level of `regime`.
  int32_t SteerUpgrade(GameRegime regime) const {
    return Pick(regime, steerUpgradeStory, steerUpgradeCareer);
  }
  /// Sets the engine upgrade level of `regime`.
  void SetEngineUpgrade(GameRegime regime, int32_t level) {
    PickRef(regime, engineUpgradeStory, engineUpgradeCareer) = level;
  }
  /// Sets the brake upgrade level of `regime`.
  void SetBrakeUpgrade(GameRegime regime, int32_t level) {
    PickRef(regime, brakeUpgradeStory, brakeUpgradeCareer) = level;
  }
  /// Sets the steering upgrade level of `regime`.
  void SetSteerUpgrade(GameRegime regime, int32_t level) {
    PickRef(regime, steerUpgradeStory, steerUpgradeCareer) = level;
  }

  bool operator==(const PlayerCar&) const = default;

 private:
  static int32_t Pick(GameRegime regime, int32_t story, int32_t career) {
    return regime == GameRegime::Story ? story : career;
  }
  static int32_t& PickRef(GameRegime regime, int32_t& story, int32_t& career) {
    return regime == GameRegime::Story ? story : career;
  }
};

}  // namespace taiga
