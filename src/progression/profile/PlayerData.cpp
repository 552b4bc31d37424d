#include "progression/profile/PlayerData.h"

#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/level/LevelReport.h"
#include "progression/profile/SaveFile.h"

namespace taiga {
namespace {

// The three upgrade price tables are identical: level -> price of the next level.
const std::map<int32_t, int32_t> kUpgradePrices = {{1, 1000},   {2, 2000},   {3, 3000},  {4, 4000},
                                                   {5, 5000},   {6, 10000},  {7, 15000}, {8, 20000},
                                                   {9, 25000},  {10, 30000}, {11, 30000}};

}  // namespace

TAIGA_REGISTER(PlayerData)

const std::map<int32_t, int32_t> PlayerData::EngineUpgrade = kUpgradePrices;
const std::map<int32_t, int32_t> PlayerData::BreaksUpgrade = kUpgradePrices;
const std::map<int32_t, int32_t> PlayerData::SteerUpgrade = kUpgradePrices;

void PlayerData::Reflect(TypeBuilder<PlayerData>& t) {
  t.Method("LoadData", &PlayerData::LoadData)
      .Method("SaveData", &PlayerData::SaveData)
      .Method("SetSteeringType", &PlayerData::SetSteeringType);
}

void PlayerData::OnCreated() {
  if (!instance) {
    Engine::Current().KeepAcrossScenes(&object());
    instance = this;
    LevelReport::Register();
    LoadData();
  } else if (instance.get() != this) {
    // A second profile object arriving with a scene load removes itself.
    Destroy(&object());
  }
}

void PlayerData::OnApplicationQuit() {
  if (instance.get() == this) SaveData();
}

int32_t PlayerData::HighestLevel() {
  return gameRegime_ == GameRegime::Story ? highestLevelStory : highestLevelCareer;
}

void PlayerData::SetHighestLevel(int32_t level) {
  (gameRegime_ == GameRegime::Story ? highestLevelStory : highestLevelCareer) = level;
}

void PlayerData::SetGold(int32_t gold) {
  gold_ = gold;
  if (!GoldChanged.empty()) GoldChanged.Invoke();
}

void PlayerData::ResetProcessState() {
  instance.Reset();
  playerLevel = missionLevel = highestLevelStory = highestLevelCareer = 0;
  steeringType = tutorialCompleted = tutorialCompletedLogging = tutorialCompletedTow = 0;
  menuSteeringChoose = currentCar = 0;
  GoldChanged.Clear();
  TutorialComplitedEvent.Clear();
  gameRegime_ = GameRegime::Story;
  gold_ = 0;
  profileLoaded_ = false;
  cleared_ = false;
}

void PlayerData::LoadData() {
  SettingsStore& store = SettingsStore::Instance();
  const bool hasGold = store.HasKey(kGoldKey);
  if (!hasGold && cleared_) {
    // ClearData asked for a new profile and nothing has been saved since.
    LoadDefault();
    return;
  }
  // The save file is read whether or not the store holds the money: a store that is damaged,
  // replaced, deleted or locked by another program loses the money at most, never the progress.
  // Without the key the money is the newest good value there is: what this process already holds,
  // else a new profile's.
  const int32_t gold = hasGold ? store.GetInt(kGoldKey) : profileLoaded_ ? gold_ : kStartGold;
  const bool fromFile = LoadBinaryFile(hasGold);
  if (hasGold || fromFile) gold_ = gold;  // no GoldChanged on load
  if (!hasGold && fromFile)
    Log::Warning("no money in the settings store; the profile keeps " + std::to_string(gold));
  profileLoaded_ = true;
}

void PlayerData::LoadDefault() {
  gold_ = kStartGold;
  playerLevel = 1;
  highestLevelStory = 1;
  highestLevelCareer = 1;
  tutorialCompleted = 0;
  menuSteeringChoose = 1;
  Initialize();
}

void PlayerData::TutorialCompleted() {
  if (tutorialCompleted != 0) return;
  tutorialCompleted = 1;
  if (!TutorialComplitedEvent.empty()) TutorialComplitedEvent.Invoke();
}

void PlayerData::SaveData() {
  // The profile goes first: the money's key is what marks a profile as existing, so a crash between
  // the two writes must never leave the key without the file it stands for.
  SaveToBinaryFile();
  SettingsStore& store = SettingsStore::Instance();
  store.SetInt(kGoldKey, gold_);
  store.Save();
  cleared_ = false;
}

void PlayerData::SetSteeringType(int type) {
  steeringType = type;
  if (instance) instance->SaveData();
}

void PlayerData::ClearData() {
  SettingsStore::Instance().DeleteAll();
  cleared_ = true;
  Initialize();
}

PlayerCar* PlayerData::GetCarOfType(CarType type) {
  for (PlayerCar& car : playerCars)
    if (car.type == type) return &car;
  return nullptr;
}

PlayerCar* PlayerData::GetCurrentCar() {
  for (PlayerCar& car : playerCars)
    if (car.current) return &car;
  return nullptr;
}

std::string PlayerData::SaveFilePath() const { return DataFolder::Path().string() + savePath_; }

void PlayerData::SaveToBinaryFile() {
  std::string error;
  if (!SaveFile::Save(MakeGameData(CurrentValues()), SaveFilePath(), &error))
    Log::Error("profile not saved: " + error);
}

bool PlayerData::LoadBinaryFile(bool hasGold) {
  SaveLoadResult result = SaveFile::Load(SaveFilePath());
  if (result.status == SaveLoadResult::Status::Ok) {
    ApplyRecord(result.data);
    if (!result.restoredFrom.empty()) {
      Log::Warning(result.reason + "; the profile is restored from " + result.restoredFrom.string());
      SaveToBinaryFile();
    }
    return true;
  }
  if (result.status == SaveLoadResult::Status::Missing) {
    if (!hasGold) {
      // The first start: a new profile, nothing written until the first save.
      LoadDefault();
      return false;
    }
    // The money exists but the file is gone: a new truck list, written at once. The levels and flags
    // are those this process already holds, or a new profile's when it holds none yet (never the
    // zeros of process start, which would lock every level).
    if (!profileLoaded_) LoadDefault();
    Initialize();
    SaveToBinaryFile();
    return true;
  }
  // An unreadable save and no good backup: the defaults of a new profile for the file's fields and a
  // good file written at once (the bad one was moved aside when it could be).
  Log::Error(result.reason + (result.movedTo.empty() ? std::string()
                                                     : "; moved to " + result.movedTo.string()) +
             "; the profile starts from new-profile values (money kept)");
  LoadDefault();
  if (!result.movedTo.empty()) SaveToBinaryFile();
  return true;
}

void PlayerData::Initialize() { playerCars = DefaultPlayerCars(); }

void PlayerData::ApplyRecord(const GameData& data) {
  ProfileValues values = CurrentValues();
  ApplyGameData(data, values);
  playerLevel = values.playerLevel;
  missionLevel = values.missionLevel;
  highestLevelStory = values.highestLevelStory;
  highestLevelCareer = values.highestLevelCareer;
  steeringType = values.steeringType;
  tutorialCompleted = values.tutorialCompleted;
  menuSteeringChoose = values.menuSteeringChoose;
  playerCars = std::move(values.playerCars);
  currentCar = values.currentCar;
}

ProfileValues PlayerData::CurrentValues() const {
  ProfileValues v;
  v.playerLevel = playerLevel;
  v.missionLevel = missionLevel;
  v.highestLevelStory = highestLevelStory;
  v.highestLevelCareer = highestLevelCareer;
  v.steeringType = steeringType;
  v.tutorialCompleted = tutorialCompleted;
  v.tutorialCompletedLogging = tutorialCompletedLogging;
  v.tutorialCompletedTow = tutorialCompletedTow;
  v.menuSteeringChoose = menuSteeringChoose;
  v.currentCar = currentCar;
  v.playerCars = playerCars;
  return v;
}

}  // namespace taiga
