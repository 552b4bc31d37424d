/*
 * Keeps a two-point line on two moving objects, reading their positions each frame before deciding
 * on visibility.
 */
#include "equipment/Rope.h"

#include "platform/render/components/LineRenderer.h"

namespace taiga {

TAIGA_REGISTER(Rope)

void Rope::Reflect(TypeBuilder<Rope>& t) {
  TAIGA_FIELDS(t, Rope, startPosition, endPosition, width, lr);
}

void Rope::Refresh() {
  // A missing end keeps its last position, so the line stays attached to that spot.
  if (startPosition) positions_[0] = startPosition->position();
  if (endPosition) positions_[1] = endPosition->position();
  if (!lr) return;
  lr->SetPositionCount(2);
  lr->SetPosition(0, positions_[0]);
  lr->SetPosition(1, positions_[1]);
}

void Rope::OnFirstFrame() {
  lr = GetComponent<LineRenderer>();
  Refresh();
  if (!lr) return;
  lr->startWidth = width;
  lr->endWidth = width;
}

void Rope::OnFrame() {
  Refresh();
  // At exactly 5 m the rope still shows.
  if (lr) lr->SetEnabled(Vector3::Distance(positions_[0], positions_[1]) <= kMaxLength);
}

}  // namespace taiga
