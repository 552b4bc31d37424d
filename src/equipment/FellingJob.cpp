#include "equipment/FellingJob.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "equipment/HarvesterHandHandler.h"
#include "equipment/LogTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiText.h"
#include "progression/level/GameManager.h"
#include "progression/level/TaskController.h"

namespace taiga {

namespace {
constexpr const char* kCutName = "Cargo";  ///< the name the saw gives a trunk
constexpr const char* kKind = "felling";
constexpr float kPausedScale = 0.05f;  ///< time scale below which the game counts as paused
}  // namespace

TAIGA_REGISTER(FellingJob)

void FellingJob::Reflect(TypeBuilder<FellingJob>& t) {
  TAIGA_FIELDS(t, FellingJob, treesContainer, label, group, settleSeconds, restSpeed);
}

BoxCollider* FellingJob::Bed() {
  Transform* truck = GameManager::instance ? GameManager::instance->playerTransform.get() : nullptr;
  if (!truck) return nullptr;
  for (LogTrigger* trigger : truck->object().GetComponentsInChildren<LogTrigger>())
    if (auto* box = trigger->GetComponent<BoxCollider>()) return box;
  return nullptr;
}

bool FellingJob::Inside(const BoxCollider& bed, Vector3 point) {
  const Vector3 p = bed.transform().InverseTransformPoint(point) - bed.center;
  return std::fabs(p.x) <= bed.size.x / 2 && std::fabs(p.y) <= bed.size.y / 2 && std::fabs(p.z) <= bed.size.z / 2;
}

void FellingJob::OnFrame() {
  if (group) {
    const bool playing = Time::timeScale() >= kPausedScale;
    group->alpha = playing ? 1.0f : 0.0f;
    group->interactable = group->blocksRaycasts = playing;
  }
  GameManager* level = GameManager::instance.get();
  TaskController* tasks = level ? level->taskController.get() : nullptr;
  const bool felling = tasks && tasks->currentTask.Kind() == kKind;
  if (label && label->object().activeSelf() != felling) label->object().SetActive(felling);
  if (!felling || done_ || !treesContainer) return;
  const int required = std::max(1, int(tasks->currentTask.quantityActionRequired));
  BoxCollider* bed = Bed();
  const HarvesterHandHandler* head =
      level->playerTransform ? level->playerTransform->object().GetComponentInChildren<HarvesterHandHandler>() : nullptr;
  const RigidBody* held = head ? head->treeRigidbody.get() : nullptr;
  int cut = held ? 1 : 0, onBed = 0;
  for (Transform* child : treesContainer->children()) {
    if (child->object().name != kCutName) continue;
    const RigidBody* body = child->object().GetComponent<RigidBody>();
    if (!body || body == held) continue;
    ++cut;
    if (bed && Inside(*bed, child->position()) && body->velocity().magnitude() < restSpeed) ++onBed;
  }
  cut_ = cut;
  onBed_ = onBed;
  tasks->SetCurrentTreesChoped(cut);
  tasks->SetCurrentLogInCar(onBed);
  if (label) label->text = "ON THE BED " + std::to_string(std::min(onBed, required)) + "/" + std::to_string(required);
  settled_ = onBed >= required ? settled_ + Time::deltaTime() : 0;
  if (settled_ < settleSeconds) return;
  done_ = true;
  tasks->CompleteMission();
}

}  // namespace taiga
