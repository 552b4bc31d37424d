#pragma once

#include <string>
#include <vector>

#include "core/LevelState.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace taiga {

class CarView;
class MonoPull;
class TaskController;
class TextManager;
class VdxCarControllerV2;
class WinScreen;

/// The level controller of the "game" scene. When created it initialises the pool and the mission
/// controller, shows and places the truck the level or the profile calls for, and starts the bot
/// spawner; on its first frame it reloads the profile, shows the money and applies the steering scheme.
/// Its public operations are the in-level buttons; it ends the level with the win screen (mission
/// completed) or the lose screen (GameOver). Field names are the contract with scene content.
class GameManager : public Component, public LevelState {
  TAIGA_COMPONENT(GameManager)
 public:
  /// The live level controller.
  static inline Ref<GameManager> instance;
  Ref<Component> botController;       ///< the bot spawner; its registered "Init" runs at creation
  Ref<MonoPull> pull;                 ///< the object pool, initialised first
  Ref<WinScreen> winMenu;             ///< shown with the reward on completion
  Ref<WinScreen> taskCompletionMenu;  ///< content reference, not used
  Ref<TaskController> taskController; ///< the mission controller
  Ref<UiText> moneyText;              ///< shows the money; may be absent
  Ref<SceneObject> lose_screen;       ///< activated by GameOver
  Ref<SceneObject> lostLogMessage;    ///< cargo-lost message, shown by the cargo logic
  Ref<TextManager> textManager;       ///< content reference, not used here
  Ref<SceneObject> tutorialObject, tutorialLogging, tutorialTow;  ///< content references
  Ref<SceneObject> commonGUI;         ///< in-level UI of every state
  Ref<SceneObject> commonCarGUI;      ///< the driving UI
  Ref<Button> loggingTruckSwitchButton;  ///< made non-interactable on log-delivery missions
  Ref<SceneObject> lowOnButton, lowOffButton;            ///< low-gear indicator pair
  Ref<SceneObject> diffLockOnButton, diffLockOffButton;  ///< differential-lock indicator pair
  bool rain = false;                  ///< content flag, not read (rain comes from the mission)
  Ref<Transform> playerTransform;     ///< the player's truck, set by ChooseCar
  bool inDirt = false;                ///< the truck is in mud (set by the surface zones)
  Ref<UiImage> DirtImage;             ///< full-screen mud overlay, disabled at creation
  Ref<AudioSource> MudAudioSource;    ///< mud driving sound (played by the wheel logic)
  Ref<AudioSource> SplashAudioSource; ///< splash sound (played by the wheel logic)
  std::vector<Ref<CarView>> cars;     ///< every truck of the level
  Ref<CarView> playerCar;             ///< the chosen truck
  std::vector<Ref<Transform>> resPoints;  ///< content reference, not read

  /// Highest level NextLevel goes on from (both modes).
  static constexpr int kLastLevel = 20;
  /// Highest level a win unlocks.
  static constexpr int kMaxUnlockLevel = 30;

  static void Reflect(TypeBuilder<GameManager>& t);
  void OnCreated() override;
  void OnFirstFrame() override;

  /// Chooses, shows and places the player's truck.
  void ChooseCar();
  /// Mission completed: sound, pause, unlock, reward, save, win screen.
  void ShowWinMenu();
  /// Failure: pause, lose screen, "fail" sound. Nothing guards a second call.
  void GameOver();
  /// Asks for an interstitial after 0.5 s and pauses the game (time scale 0).
  void Pause();
  /// Resumes the game (time scale 1).
  void Play();
  /// Plays on and reloads the "game" scene.
  void Restart();
  /// Plays on and loads the "menu" scene.
  void Menu();
  /// The next level (saved) up to level 20, else the menu.
  void NextLevel();
  /// The highest unlocked level of the mode.
  void LoadLast();
  /// Marks the tutorial completed and saves.
  void TutorialCompleted();
  /// Toggles the differential lock: engaged, the gearbox is manual; released, automatic.
  void DiffLock();
  /// Toggles low gear: engaged, first gear, manual gearbox, twice the torque, half the top speed.
  void LowGear();
  /// Stores scheme `i` (1 wheel, 2 tilt, 3 arrows) and applies it to the truck.
  void SetStereringType(int i);
  /// A floating message at the truck, from the pool's "Popup" category.
  void Popup(const std::string& message);

  /// Whether low gear / the differential lock is engaged.
  bool lowGearOn() const { return lowGear_; }
  bool diffLockOn() const { return diffLock_; }
  /// The truck controller of the player's truck, or nullptr.
  VdxCarControllerV2* PlayerController() const;

  // The level state the truck and the world read.
  Transform* PlayerTruck() const override { return playerTransform; }
  void OfferPlayerTruck(Transform& truck) override;
  std::optional<CarType> PlayerCarType() const override;
  bool InDirt() const override { return inDirt; }
  void SetInDirt(bool value) override { inDirt = value; }
  const std::string& ZoneGround() const override { return zoneGround_; }
  void SetZoneGround(const std::string& ground) override { zoneGround_ = ground; }
  bool MissionRain() const override;
  bool MissionNight() const override;
  void RequestGameOver() override { GameOver(); }
  AudioSource* MudSound() const override { return MudAudioSource; }
  AudioSource* SplashSound() const override { return SplashAudioSource; }
  UiImage* MudOverlay() const override { return DirtImage; }

 private:
  void ShowMoney();
  void ShowCareerTruckOnly();
  /// The first truck of `cars` named `name` (any name when empty) of `type` (any type when absent).
  CarView* FindCar(const std::string& name, std::optional<CarType> type) const;
  void ActivatePlayerCar();
  static void SetPair(SceneObject* on, SceneObject* off, bool engaged);

  bool lowGear_ = false;   ///< low gear engaged
  bool diffLock_ = false;  ///< differential lock engaged
  std::string zoneGround_;  ///< ground-model surface of the zone holding `inDirt`, empty outside zones
};

}  // namespace taiga
