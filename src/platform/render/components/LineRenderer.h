#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/RenderFrame.h"

namespace taiga {

/// A camera-facing ribbon through a list of points (tow ropes, crane cables). Points are world space, or
/// relative to the object when `useWorldSpace` is false.
class LineRenderer : public Component {
  TAIGA_COMPONENT(LineRenderer)
 public:
  std::vector<Vector3> positions;
  float startWidth = 0.1f;   ///< metres
  float endWidth = 0.1f;     ///< metres
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  int sortingOrder = 0;

  static void Reflect(TypeBuilder<LineRenderer>& t);
  int positionCount() const { return int(positions.size()); }
  /// Resizes the point list (new points at the origin).
  void SetPositionCount(int count);
  /// Sets one point; indices outside the list are ignored.
  void SetPosition(int index, Vector3 position);
  /// The ribbon seen from a camera at `cameraPosition`.
  SpriteBatch BuildSprites(Vector3 cameraPosition) const;
};

}  // namespace taiga
