/*
 * Counts cut and loaded pieces each frame and completes the mission once enough of them have
 * rested on the truck's bed. OnFrame() first handles the interface, then stops unless the current
 * task is of this job's kind. It finds the bed and the held piece, gathers candidates, counts
 * them, passes the totals to the task controller and advances the settle timer.
 */
#include "equipment/FellingJob.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Tags.h"
#include "equipment/CraneGrip.h"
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
constexpr const char* kFelling = "felling";
constexpr float kPausedScale = 0.05f;  ///< time scale below which the game counts as paused
}  // namespace

TAIGA_REGISTER(FellingJob)

void FellingJob::Reflect(TypeBuilder<FellingJob>& t) {
  TAIGA_FIELDS(t, FellingJob, kind, treesContainer, label, group, settleSeconds, restSpeed);
}

// Takes the first log trigger under the truck that has a box collider. Without a truck or such a
// box there is no bed, and no piece counts as loaded.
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

bool FellingJob::Counts(const SceneObject& piece) const {
  return kind == kFelling ? piece.name == kCutName : piece.CompareTag(Tags::kCargo);
}

void FellingJob::OnFrame() {
  if (group) {
    const bool playing = Time::timeScale() >= kPausedScale;
    group->alpha = playing ? 1.0f : 0.0f;
    group->interactable = group->blocksRaycasts = playing;
  }
  GameManager* level = GameManager::instance.get();
  TaskController* tasks = level ? level->taskController.get() : nullptr;
  const bool mine = tasks && tasks->currentTask.Kind() == kind;
  if (label && label->object().activeSelf() != mine) label->object().SetActive(mine);
  const bool felling = kind == kFelling;
  if (!mine || done_ || (felling && !treesContainer)) return;
  // At least one, since a requirement of 0 would be met by an empty bed.
  const int required = std::max(1, int(tasks->currentTask.quantityActionRequired));
  BoxCollider* bed = Bed();
  const RigidBody* held = nullptr;
  if (Transform* truck = level->playerTransform.get()) {
    if (felling) {
      if (const auto* head = truck->object().GetComponentInChildren<HarvesterHandHandler>()) held = head->treeRigidbody.get();
    } else if (const auto* grip = truck->object().GetComponentInChildren<CraneGrip>()) {
      held = grip->held();
    }
  }
  // The pieces lie in the job's container, or (crane logs) ride on the bed once there.
  std::vector<Transform*> pieces;
  if (treesContainer) pieces = treesContainer->children();
  if (!felling && bed)
    for (Transform* child : bed->transform().children()) pieces.push_back(child);
  // The held piece is counted here and skipped in the loop, so it is not counted twice. With one
  // held, two on the ground and one on the bed, felling gives 4 and crane gives 2.
  int cut = held ? 1 : 0, onBed = 0;
  for (Transform* child : pieces) {
    if (!Counts(child->object())) continue;
    const RigidBody* body = child->object().GetComponent<RigidBody>();
    if (!body || body == held) continue;
    const bool there = bed && Inside(*bed, child->position());
    if (felling || there) ++cut;
    if (there && body->velocity().magnitude() < restSpeed) ++onBed;
  }
  cut_ = cut;
  onBed_ = onBed;
  if (felling) tasks->SetCurrentTreesChoped(cut);
  tasks->SetCurrentLogInCar(onBed);
  if (label) label->text = "ON THE BED " + std::to_string(std::min(onBed, required)) + "/" + std::to_string(required);
  // The pieces must rest without a break: one frame below the requirement sets the timer back to
  // 0.
  settled_ = onBed >= required ? settled_ + Time::deltaTime() : 0;
  if (settled_ < settleSeconds) return;
  // Set before completing, so later frames return early and the mission is completed once.
  done_ = true;
  tasks->CompleteMission();
}

}  // namespace taiga
