/*
 * Answers the cargo components' questions from the level controller's current state, looked up
 * afresh on each call, so callers need no null checks of their own.
 */
#include "equipment/CargoRules.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/engine/SceneObject.h"
#include "progression/level/GameManager.h"
#include "progression/level/TaskController.h"

namespace taiga::CargoRules {

bool IsCargo(const Collider& collider) { return collider.object().CompareTag(Tags::kCargo); }

ItemType CurrentAction() {
  GameManager* level = GameManager::instance.get();
  // Default is neither delivery kind, so IsDeliveryMission() is false when there is no level.
  if (!level || !level->taskController) return ItemType::Default;
  return level->taskController->currentTask.actionRequired;
}

bool IsDeliveryMission() {
  const ItemType action = CurrentAction();
  return action == ItemType::LogDelivery || action == ItemType::BarrelDelivery;
}

void EndLevel() {
  if (GameManager::instance) GameManager::instance->GameOver();
}

}  // namespace taiga::CargoRules
