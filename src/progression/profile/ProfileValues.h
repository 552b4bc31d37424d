#pragma once

#include <cstdint>
#include <vector>

#include "progression/profile/GameData.h"
#include "progression/profile/PlayerCar.h"

namespace taiga {

/// The stored part of the player profile: the profile's fields that the save file carries (the
/// money and the game mode are kept elsewhere). The profile component holds one of these.
struct ProfileValues {
  int32_t playerLevel = 0;               ///< Player level; a new profile has 1.
  int32_t missionLevel = 0;              ///< Level being played in the current mode.
  int32_t highestLevelStory = 0;         ///< Highest unlocked Story level.
  int32_t highestLevelCareer = 0;        ///< Highest unlocked Career level.
  int32_t steeringType = 0;              ///< Chosen steering scheme.
  int32_t tutorialCompleted = 0;         ///< 1 once the tutorial is done.
  int32_t tutorialCompletedLogging = 0;  ///< Written to the save, never read back.
  int32_t tutorialCompletedTow = 0;      ///< Written to the save, never read back.
  int32_t menuSteeringChoose = 0;        ///< 1 while the steering choice is pending.
  int32_t currentCar = 0;                ///< Index into `playerCars`; restored from the save.
  std::vector<PlayerCar> playerCars;     ///< The trucks in garage order.

  bool operator==(const ProfileValues&) const = default;
};

/// The five trucks of a new profile, in garage order: UAZ (owned), Zil, Ural, Kraz, Maz.
std::vector<PlayerCar> DefaultPlayerCars();

/// Copies a loaded record into the profile as loading the save does: the levels, steering and
/// tutorial flags, the trucks and `currentCar`; `tutorialCompletedLogging` and
/// `tutorialCompletedTow` are not copied back. A record without trucks (a null or empty array)
/// gives the default truck list, since the game cannot run without one.
void ApplyGameData(const GameData& data, ProfileValues& profile);

/// The record a save writes from the profile; `currentCar` is always written as 0.
GameData MakeGameData(const ProfileValues& profile);

}  // namespace taiga
