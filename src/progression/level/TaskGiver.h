#pragma once

#include "platform/engine/Api.h"
#include "progression/level/Task.h"

namespace taiga {

/// A mission start point, shown only for the truck its mission calls for. The player's entry raises
/// TaskCanBeStarted unless the giver is blocked.
class TaskGiver : public Component {
  TAIGA_COMPONENT(TaskGiver)
 public:
  Task task;  ///< the mission offered here
  /// Raised with the giver when the player enters while not blocked.
  Event<TaskGiver*> TaskCanBeStarted;

  /// Seconds of game time until ResetTask unblocks the giver.
  static constexpr float kUnblockSeconds = 300;

  static void Reflect(TypeBuilder<TaskGiver>& t);
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  /// Unblocks the giver after kUnblockSeconds of game time.
  void ResetTask();

  /// While blocked, the player's entry raises nothing (set by content).
  bool BlockMission() const { return blockMission_; }
  void SetBlockMission(bool block) { blockMission_ = block; }

 private:
  Routine UnblockLater();
  bool blockMission_ = false;
};

}  // namespace taiga
