#pragma once

#include <cstdint>
#include <vector>

#include "core/ItemType.h"
#include "platform/engine/Api.h"
#include "progression/level/Task.h"

namespace taiga {

class TextManager;
class WinScreen;

/// The mission controller: picks the mission of the current level and mode from `story` or `career`,
/// shows its description, places the target zone (the sphere trigger on this object) and points the
/// guidance arrow at it. CompleteMission (from a FinishMission trigger) raises MissionCompleted.
class TaskController : public Component {
  TAIGA_COMPONENT(TaskController)
 public:
  Ref<WinScreen> win_screen;       ///< shown by CompleteMission
  Ref<SceneObject> lose_screen;    ///< content reference, not used here
  Ref<TextManager> textManager;    ///< shows the description
  Ref<SceneObject> gameGUI;        ///< the mission UI, hidden by the level controller at the end
  Ref<Transform> arrow;            ///< the guidance arrow
  Ref<SceneObject> damage;         ///< the damage controller's object; content reference, not used here
  bool correct_zone = false;       ///< the player is inside the zone (always true without a zone)
  std::vector<Task> career;        ///< Career missions, index = level number
  std::vector<Task> story;         ///< Story missions, index = level number
  Task currentTask;                ///< the running mission
  /// Raised by CompleteMission.
  Event<> MissionCompleted;
  /// Declared for item missions; not raised.
  Event<ItemType> ItemIncremented;

  /// Pitch the arrow is held at, degrees.
  static constexpr float kArrowPitch = 60;

  static void Reflect(TypeBuilder<TaskController>& t);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;

  /// Called by the level controller when it is created: sets up the mission of the current level.
  void Init();
  /// Selects and sets up mission `id` of the current mode's array (a level number outside it is logged
  /// and leaves an empty mission without a zone).
  void SetMission(int id);
  /// Moves the target zone to `target`'s world position.
  void SetNewTarget(Transform* target);
  /// Pays `reward` into the profile's money (raises GoldChanged; does not save).
  void AddGold(int reward);
  /// The completion path: MissionCompleted, unlock, "win" sound, win screen.
  void CompleteMission();
  /// Zeroes the three mission counters.
  void ResetTaskCounters();

  /// Mission counters (trees cut, trees delivered, logs on the truck); nothing else changes them.
  int CurrentTreesChoped() const { return currentTreesChoped_; }
  void SetCurrentTreesChoped(int v) { currentTreesChoped_ = v; }
  int CurrentTreeDelivered() const { return currentTreeDelivered_; }
  void SetCurrentTreeDelivered(int v) { currentTreeDelivered_ = v; }
  int CurrentLogInCar() const { return currentLogInCar_; }
  void SetCurrentLogInCar(int v) { currentLogInCar_ = v; }
  /// Index of the running mission.
  int missionId() const { return ID_; }

 private:
  std::vector<Task>& tasks();
  void SetArrowActive(bool active);
  Routine ArrowRoutine();

  Vector3 tmpVect3_;  ///< scratch of the arrow routine
  int ID_ = 0;
  int currentTreesChoped_ = 0;
  int currentTreeDelivered_ = 0;
  int currentLogInCar_ = 0;
};

}  // namespace taiga
