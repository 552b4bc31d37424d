/*
 * Places a marker over the mission's zone and writes its distance from the truck. OnAfterFrame
 * gathers the zone, camera and canvas, hides the marker if one is lacking, and otherwise hands
 * plain values to Place, which does the projection and the clamping to the margins without
 * touching any component.
 */
#include "progression/hud/TargetMarker.h"

#include <cmath>

#include "platform/render/components/Camera.h"
#include "platform/ui/Canvas.h"
#include "progression/level/GameManager.h"
#include "progression/level/TaskController.h"

namespace taiga {

TAIGA_REGISTER(TargetMarker)

void TargetMarker::Reflect(TypeBuilder<TargetMarker>& t) {
  TAIGA_FIELDS(t, TargetMarker, marker, distanceText, edgeMargin, sideMargin, heightAbove);
}

Vector2 TargetMarker::Place(Vector3 point, Vector3 camPosition, Quaternion camRotation, float fov, Vector2 canvasSize,
                            Vector2 margin, bool& onScreen) {
  const Vector3 local = Quaternion::Inverse(camRotation) * (point - camPosition);
  // Half the picture's height at distance 1: with a field of view of 60 degrees it is about 0.577,
  // so a point 10 ahead and 5.77 up lands on the top edge.
  const float tanHalf = std::tan(fov * 0.5f * Mathf::kDeg2Rad);
  const float aspect = canvasSize.x / canvasSize.y;
  constexpr float kNear = 0.1f;  // m; nearer or behind: only the direction counts
  Vector2 ndc;                   // -1..1 across the picture, y up
  // Close to zero the division by local.z would blow up, and behind the camera it would flip the
  // signs.
  bool behind = local.z < kNear;
  if (behind) ndc = Vector2{-local.x, -local.y}.normalized() * 4.0f;  // well outside, mirrored
  else ndc = {local.x / (local.z * tanHalf * aspect), local.y / (local.z * tanHalf)};
  const Vector2 centre = canvasSize * 0.5f;
  Vector2 offset{ndc.x * centre.x, -ndc.y * centre.y};  // canvas units from the centre, y down
  // The floor of 1 keeps the divisors below positive even when the margins exceed half the canvas.
  const Vector2 half{std::max(centre.x - margin.x, 1.0f), std::max(centre.y - margin.y, 1.0f)};
  if (behind && offset.magnitude() < 1e-3f) offset = {0, half.y};  // straight behind: bottom edge
  const float over = std::max(std::fabs(offset.x) / half.x, std::fabs(offset.y) / half.y);
  onScreen = !behind && over <= 1;
  // Scaling both axes alike keeps the direction. On a 1920 by 1080 canvas with margins 240 and
  // 150, half is 720 by 390; an offset of (900, 100) gives over 1.25 and shrinks to (720, 80).
  if (!onScreen) offset = offset / std::max(over, 1e-6f);
  return centre + offset;
}

void TargetMarker::SetShown(bool shown) {
  if (marker && marker->object().activeSelf() != shown) marker->object().SetActive(shown);
}

void TargetMarker::OnAfterFrame() {
  const GameManager* level = GameManager::instance;
  const TaskController* tasks = level ? level->taskController.get() : nullptr;
  const Camera* camera = Camera::main();
  const Canvas* canvas = marker ? marker->canvas() : nullptr;
  // Paused, won or lost (time stands still): the result and pause screens keep the screen to themselves.
  if (!tasks || tasks->currentTask.radius <= 0 || !level->playerTransform || !camera || !canvas ||
      Time::timeScale() == 0) {
    SetShown(false);
    return;
  }
  SetShown(true);
  const Vector3 target = tasks->transform().position();
  bool onScreen = false;
  const Transform& cam = camera->transform();
  // The lift by heightAbove moves only the mark; the distance below is measured to the zone's own
  // position.
  marker->anchoredPosition = Place(target + Vector3{0, heightAbove, 0}, cam.position(), cam.rotation(),
                                   camera->fieldOfView, canvas->size(), {sideMargin, edgeMargin}, onScreen);
  if (distanceText) {
    const float metres = (target - level->playerTransform->position()).magnitude();
    distanceText->text = TextFormat::Int(int(std::lround(metres))) + " m";
  }
}

}  // namespace taiga
