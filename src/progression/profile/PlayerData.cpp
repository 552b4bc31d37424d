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
  t.Method("LoadData", &PlayerData::LoadData).Method("SaveData", &PlayerData::SaveData);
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
}

void PlayerData::LoadData() {
  SettingsStore& store = SettingsStore::Instance();
  if (store.HasKey(kGoldKey)) {
    gold_ = store.GetInt(kGoldKey);  // no GoldChanged on load
    LoadBinaryFile();
  } else {
    LoadDefault();
  }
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
  SettingsStore& store = SettingsStore::Instance();
  store.SetInt(kGoldKey, gold_);
  store.Save();
  SaveToBinaryFile();
}

void PlayerData::SetSteeringType(int type) {
  steeringType = type;
  if (instance) instance->SaveData();
}

void PlayerData::ClearData() {
  SettingsStore::Instance().DeleteAll();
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

void PlayerData::LoadBinaryFile() {
  SaveLoadResult result = SaveFile::Load(SaveFilePath());
  switch (result.status) {
    case SaveLoadResult::Status::Ok:
      ApplyRecord(result.data);
      return;
    case SaveLoadResult::Status::Missing:
      // The money exists but the file is gone: a new truck list, written at once with the levels and
      // flags as they are in memory.
      Initialize();
      SaveToBinaryFile();
      return;
    case SaveLoadResult::Status::Rejected:
      break;
  }
  // An unreadable save: the defaults of a new profile for the file's fields, the money kept, and a good
  // file written at once (the bad one was moved aside when it could be).
  Log::Error(result.reason + (result.movedTo.empty() ? std::string()
                                                     : "; moved to " + result.movedTo.string()) +
             "; the profile starts from new-profile values (money kept)");
  const int32_t gold = gold_;
  LoadDefault();
  gold_ = gold;
  if (!result.movedTo.empty()) SaveToBinaryFile();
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
