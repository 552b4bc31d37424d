/*
 * Subscribes to the player's towing controller once, on the first frame, and redirects the mission
 * when a car is coupled. A truck that becomes the player's later is not followed.
 */
#include "equipment/SetNewTarget.h"

#include "equipment/TowController.h"
#include "progression/level/GameManager.h"
#include "progression/level/TaskController.h"

namespace taiga {

TAIGA_REGISTER(SetNewTarget)

void SetNewTarget::Reflect(TypeBuilder<SetNewTarget>& t) {
  TAIGA_FIELDS(t, SetNewTarget, newTarget, tow);
}

void SetNewTarget::OnFirstFrame() {
  GameManager* level = GameManager::instance.get();
  if (!level || !level->playerTransform) return;
  tow = level->playerTransform->object().GetComponent<TowController>();
  if (!tow) return;
  Ref<SetNewTarget> self = this;
  // The handler is not removed here, so it tests its Ref before calling into this component.
  tow->CarCoupled.Add([self](const std::string& name) { if (self) self->CarCoupled(name); });
}

void SetNewTarget::CarCoupled(const std::string&) {
  GameManager* level = GameManager::instance.get();
  if (!newTarget) return;
  if (level && level->taskController) level->taskController->SetNewTarget(newTarget.get());
  // Shown even when there is no task controller to inform.
  newTarget->object().SetActive(true);
}

}  // namespace taiga
