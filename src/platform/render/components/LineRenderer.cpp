/*
 * Edits a list of points with bounds checks and turns it into a camera-facing sprite batch, tagged
 * with the object's layer and sorting order.
 */
#include "platform/render/components/LineRenderer.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/render/LineGeometry.h"

namespace taiga {

TAIGA_REGISTER(LineRenderer)

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
  TAIGA_FIELDS(t, LineRenderer, positions, startWidth, endWidth, startColor, endColor, useWorldSpace,
               sortingOrder);
}

// A negative count empties the list instead of wrapping to a huge size_t.
void LineRenderer::SetPositionCount(int count) { positions.resize(size_t(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < positionCount()) positions[size_t(index)] = position;
}

SpriteBatch LineRenderer::BuildSprites(Vector3 cameraPosition) const {
  // Works on a copy, so local points are not transformed again on the next call.
  std::vector<Vector3> world = positions;
  if (!useWorldSpace)
    for (Vector3& p : world) p = transform().TransformPoint(p);
  SpriteBatch batch = LineGeometry::Build(world, startWidth, endWidth, startColor, endColor, cameraPosition);
  batch.sortingOrder = sortingOrder;
  batch.layer = object().layer;
  return batch;
}

}  // namespace taiga
