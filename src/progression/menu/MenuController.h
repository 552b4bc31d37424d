#pragma once

#include <string>
#include <vector>

#include "core/CarType.h"
#include "core/GameRegime.h"
#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace taiga {

class GarageMenu;

/// The menu's state and its level list: the chosen mode, level, truck model and level scene, the
/// unlocking of the level buttons up to the highest level reached in the mode, and the start of a level
/// (the mode and level passed to the profile and saved, then the level scene loaded). Public operations
/// are bound to the menu's buttons. Field names are the contract with the menu scene.
class MenuController : public Component {
  TAIGA_COMPONENT(MenuController)
 public:
  Sprite lvl_opened;                  ///< given to the button of the highest unlocked level
  Sprite lvl_completed;               ///< content reference, not applied
  Sprite lvl_blocked;                 ///< content reference, not applied
  std::vector<Ref<Button>> lvl_buttons;  ///< entry i is level i + 1; child 1 holds the lock image
  Ref<SceneObject> levelsContainer;   ///< content reference, not switched
  Ref<SceneObject> garage;            ///< the garage panel
  std::vector<Ref<SceneObject>> garageUI;  ///< garage controls only Career shows (shop, arrows, prices)
  Ref<GarageMenu> gm;                 ///< the garage controller
  CarType carType = CarType::UAZ;     ///< the truck of a Story level (read by the upgrade screen)
  GameRegime gameRegime = GameRegime::Story;  ///< the chosen mode
  std::string levelName;              ///< the scene a level is played in

  /// Levels that can be unlocked.
  static constexpr int kLevelCount = 30;
  /// Levels with a fixed Story truck.
  static constexpr int kStoryTruckLevels = 20;

  static void Reflect(TypeBuilder<MenuController>& t);
  void OnCreated() override;
  void OnFirstFrame() override;

  void SetGameRegimeStory();
  void SetGameRegimeCareer();
  /// Remembers the level scene and unlocks the level buttons of the chosen mode.
  void OnSceneChonsen(const std::string& sceneName);
  /// Unlocks the Story level buttons up to highestLevelStory (all 30 in development builds).
  void OpenLevelsStory();
  /// Unlocks the Career level buttons up to highestLevelCareer (all 30 in development builds).
  void OpenLevelsCareer();
  /// Chooses level `lvl` (each level button, before OnLevelButtonClick).
  void LoadLevel(int lvl);
  /// Opens the garage for the chosen level: the level's truck (Story) or the shop (Career).
  void OnLevelButtonClick();
  /// Sets carType from a model name ("UAZ", "Kraz", "Maz", "Ural", "Zil"); other names change nothing.
  void SetCarType(const std::string& type);
  /// Starts the chosen level in the chosen scene (the garage's go button).
  void StartGame();
  /// Deletes every key of the settings store (the save file stays).
  void ClearData();

  int currentLevel() const { return currentLevel_; }
  /// The Story truck of levels 1 to 20 (UAZ for other numbers, which keep carType unchanged).
  static bool StoryTruck(int level, CarType& out);
  /// The index of a model in the profile's truck order (UAZ 0, Zil 1, Ural 2, Kraz 3, Maz 4).
  static int GarageIndex(CarType type);

 private:
  void OpenLevels(int highest);
  void LoadLevel(int lvl, const std::string& scene);

  int currentLevel_ = 0;
};

}  // namespace taiga
