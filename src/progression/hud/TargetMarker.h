#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// The on-screen marker of the mission's target zone: a mark over the zone where the camera sees it,
/// held at the screen's edge (pointing the way) when the zone is off screen or behind, with the
/// distance from the truck in metres. Hidden while the mission has no zone and while time stands still
/// (paused, won or lost). Updated after every frame, once the camera has moved.
class TargetMarker : public Component {
  TAIGA_COMPONENT(TargetMarker)
 public:
  Ref<RectTransform> marker;  ///< anchored at the canvas's top-left corner; moved to the target
  Ref<UiText> distanceText;   ///< "120 m"
  float edgeMargin = 150;     ///< reference units kept from the top and bottom edges (dashboard, tabs)
  float sideMargin = 240;     ///< reference units kept from the side edges (the switch and button columns)
  float heightAbove = 3;      ///< m above the zone's centre the mark points at

  static void Reflect(TypeBuilder<TargetMarker>& t);
  void OnAfterFrame() override;

  /// Where a world point shows on a canvas of `canvasSize` seen by a camera at `camPosition` looking
  /// along `camRotation`'s +Z with vertical field of view `fov` (degrees): canvas units, y down. A
  /// point outside the margins (x from the sides, y from the top and bottom), or behind the camera, is
  /// moved to the margins' edge in its direction; `onScreen` tells which.
  static Vector2 Place(Vector3 point, Vector3 camPosition, Quaternion camRotation, float fov, Vector2 canvasSize,
                       Vector2 margin, bool& onScreen);

 private:
  void SetShown(bool shown);
};

}  // namespace taiga
