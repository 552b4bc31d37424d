#include "progression/level/LevelLauncher.h"

#include "core/SceneNames.h"
#include "progression/profile/PlayerData.h"

namespace taiga {
namespace {

PlayerData& LiveProfile() {
  if (!PlayerData::instance) Engine::Current().CreateObject("PlayerData")->AddComponent<PlayerData>();
  return *PlayerData::instance;
}

// The garage marks a truck as current before a Career level; a level started directly gets the first
// owned truck so that the level controller has one to show.
void EnsureCurrentTruck(PlayerData& profile) {
  if (profile.GetCurrentCar()) return;
  for (PlayerCar& car : profile.playerCars)
    if (car.bought) {
      car.current = true;
      return;
    }
}

}  // namespace

void PrepareLevelStart(GameRegime mode, int level) {
  PlayerData& profile = LiveProfile();
  PlayerData::SetGameRegime(mode);
  PlayerData::missionLevel = level;
  if (mode == GameRegime::Career) EnsureCurrentTruck(profile);
  profile.SaveData();
}

bool StartLevelFromCommandLine(GameRegime mode, int level) {
  PrepareLevelStart(mode, level);
  return Engine::Current().LoadSceneNow(SceneNames::kGame);
}

}  // namespace taiga
