#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "progression/profile/PlayerCar.h"

namespace taiga {

/// The content of the save file. A plain record; field names, types and order are the stored
/// format and must not change. The money is not part of it (it lives in the settings store).
struct GameData {
  int32_t currentCar = 0;                ///< Index into `cars`; a save always writes 0.
  int32_t playerLevel = 0;               ///< Player level; stored and loaded only.
  int32_t missionLevel = 0;              ///< Level being played in the current mode, from 1 (0 special).
  int32_t highestLevelStory = 0;         ///< Highest unlocked Story level.
  int32_t highestLevelCareer = 0;        ///< Highest unlocked Career level.
  int32_t steeringType = 0;              ///< Steering scheme: 1 wheel, 2 tilt, 3 arrows, else unchanged.
  int32_t tutorialCompleted = 0;         ///< 1 once the driving tutorial is done.
  int32_t tutorialCompletedLogging = 0;  ///< Stored only, 0 or 1.
  int32_t tutorialCompletedTow = 0;      ///< Stored only, 0 or 1.
  int32_t menuSteeringChoose = 0;        ///< 1 while the menu still offers the steering choice.
  std::vector<PlayerCar> cars;           ///< The trucks in garage order; a null array loads as empty.

  /// Sanity bound of level numbers, far above any mission table.
  static constexpr int32_t kMaxLevelNumber = 1000;
  /// Highest upgrade level (the upgrade price tables have 11 entries).
  static constexpr int32_t kMaxUpgradeLevel = 11;
  /// Most trucks a record may hold.
  static constexpr std::size_t kMaxCars = 64;

  /// Empty when every value is one the game can use safely; else the first problem, one line.
  /// Checks truck types, upgrade levels, prices, level numbers, the 0/1 flags and `currentCar`.
  std::string Validate() const;

  bool operator==(const GameData&) const = default;
};

}  // namespace taiga
