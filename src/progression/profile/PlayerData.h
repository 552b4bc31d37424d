#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/CarType.h"
#include "core/GameRegime.h"
#include "platform/engine/Api.h"
#include "progression/profile/PlayerCar.h"
#include "progression/profile/ProfileValues.h"

namespace taiga {

/// The player profile: money, unlocked levels per mode, the level being played, tutorial and steering
/// flags and the trucks. Lives on a scene object that survives scene loads; the profile itself is held in
/// process-wide fields so every part of the game reads and writes it without a reference. The money is
/// the settings-store key "GoldCurrent"; the rest is the save file `savePath` in the data folder.
/// The field names are fixed by the save record and scene content.
class PlayerData : public Component {
  TAIGA_COMPONENT(PlayerData)
 public:
  /// The live profile owner (absent until one is created).
  static inline Ref<PlayerData> instance;
  static inline int32_t playerLevel = 0;               ///< a new profile has 1; stored only
  static inline int32_t missionLevel = 0;              ///< level being played in the current mode, from 1
  static inline int32_t highestLevelStory = 0;         ///< highest unlocked Story level
  static inline int32_t highestLevelCareer = 0;        ///< highest unlocked Career level
  static inline int32_t steeringType = 0;              ///< 1 wheel, 2 tilt, 3 arrow buttons
  static inline int32_t tutorialCompleted = 0;         ///< 0 or 1
  static inline int32_t tutorialCompletedLogging = 0;  ///< stored, never assigned (0)
  static inline int32_t tutorialCompletedTow = 0;      ///< stored, never assigned (0)
  static inline int32_t menuSteeringChoose = 0;        ///< 1 while the menu still offers the steering choice
  /// Raised after every assignment of the money, changed or not.
  static inline Event<> GoldChanged;
  /// Raised when the tutorial is first marked as completed.
  static inline Event<> TutorialComplitedEvent;
  /// Index into `playerCars`; restored from the save, every save writes 0.
  static inline int32_t currentCar = 0;
  /// Upgrade price tables: upgrade level (1..11) -> price of raising it by one. Their size is the
  /// highest upgrade level.
  static const std::map<int32_t, int32_t> EngineUpgrade;
  static const std::map<int32_t, int32_t> BreaksUpgrade;
  static const std::map<int32_t, int32_t> SteerUpgrade;

  /// The settings-store key of the money.
  static constexpr const char* kGoldKey = "GoldCurrent";
  /// Money of a new profile.
  static constexpr int32_t kStartGold = 1500;

  /// The trucks, five in garage order once built by Initialize (empty until loaded).
  std::vector<PlayerCar> playerCars;

  static void Reflect(TypeBuilder<PlayerData>& t);
  void OnCreated() override;
  void OnApplicationQuit() override;

  /// Mode being played; not stored, Story at process start.
  static GameRegime GetGameRegime() { return gameRegime_; }
  /// Sets the mode (the menu does, before a level starts).
  static void SetGameRegime(GameRegime regime) { gameRegime_ = regime; }
  /// Highest unlocked level of the current mode.
  static int32_t HighestLevel();
  /// Sets the highest unlocked level of the current mode.
  static void SetHighestLevel(int32_t level);
  /// The money.
  static int32_t Gold() { return gold_; }
  /// Stores the money and raises GoldChanged; does not save.
  static void SetGold(int32_t gold);
  /// Process-start values of every static field (the first start of the game; also used by tests).
  static void ResetProcessState();

  /// Loads the profile: the save file (or its backup) always, the money from the settings store. A
  /// store without the money keeps the money this process holds, else a new profile's; no save
  /// file and no money is a new profile.
  void LoadData();
  /// Marks the tutorial completed (once); does not save.
  void TutorialCompleted();
  /// Writes the save file, then the money to the settings store (flushed to disk).
  void SaveData();
  /// Stores the steering scheme and saves.
  void SetSteeringType(int type);
  /// Deletes every settings key and rebuilds the truck list; nothing else is reset or saved.
  void ClearData();
  /// The first truck of this type, or nullptr.
  PlayerCar* GetCarOfType(CarType type);
  /// The first truck marked current, or nullptr.
  PlayerCar* GetCurrentCar();
  /// Full path of the save file: the data folder with `savePath` appended as is.
  std::string SaveFilePath() const;

 private:
  void LoadDefault();
  void SaveToBinaryFile();
  /// Reads the save file into the profile; false when there is none and no money either (a new
  /// profile, defaults applied).
  bool LoadBinaryFile(bool hasGold);
  void Initialize();
  void ApplyRecord(const GameData& data);
  ProfileValues CurrentValues() const;

  static inline GameRegime gameRegime_ = GameRegime::Story;
  static inline int32_t gold_ = 0;
  static inline bool profileLoaded_ = false;  ///< a LoadData has run in this process
  static inline bool cleared_ = false;        ///< ClearData ran and nothing was saved since
  std::string savePath_ = "/playerDatav0_1.dat";  ///< leading slash is part of the name
};

}  // namespace taiga
