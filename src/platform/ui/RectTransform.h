#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/UiRect.h"

namespace taiga {

class Canvas;

/// Where a UI object sits in its parent's rectangle, kept beside the object's Transform. All values are
/// in reference units with the origin at the top-left and y down; anchors and pivot are fractions of a
/// rectangle, (0, 0) its top-left corner and (1, 1) its bottom-right. The object's Transform adds a turn
/// (local Euler z, degrees, positive counter-clockwise on screen) and a scale (local scale x and y) about
/// the pivot, for the steering wheel and pop-in animations.
///
/// Layout: the anchors mark a box in the parent; the rectangle is the anchors' span plus sizeDelta, and
/// its pivot sits at the anchored point (the box interpolated by pivot) plus anchoredPosition.
class RectTransform : public Component {
  TAIGA_COMPONENT(RectTransform)
 public:
  Vector2 anchorMin{0.5f, 0.5f};  ///< 0..1 of the parent rectangle
  Vector2 anchorMax{0.5f, 0.5f};  ///< 0..1 of the parent rectangle
  Vector2 pivot{0.5f, 0.5f};      ///< 0..1 of this rectangle
  Vector2 anchoredPosition;       ///< reference units from the anchored point to the pivot
  Vector2 sizeDelta{100, 100};    ///< reference units added to the anchors' span

  static void Reflect(TypeBuilder<RectTransform>& t);

  /// The rectangle in the object's own space: the pivot at the origin, before turn and scale.
  UiRect rect() const;
  Vector2 size() const { return rect().size(); }
  /// Sets sizeDelta so that the rectangle gets this size.
  void SetSize(Vector2 size);
  /// Own space to canvas (reference) coordinates, turn and scale of this object and its parents included.
  Affine2D localToCanvas() const;
  /// The pivot in canvas coordinates (the element's "screen position").
  Vector2 position() const { return localToCanvas().Apply({0, 0}); }
  /// The rectangle's centre in canvas coordinates.
  Vector2 center() const { return localToCanvas().Apply(rect().center()); }
  Vector2 CanvasToLocal(Vector2 canvasPoint) const { return localToCanvas().Inverse().Apply(canvasPoint); }
  bool ContainsCanvasPoint(Vector2 canvasPoint) const { return rect().Contains(CanvasToLocal(canvasPoint)); }

  /// The canvas this element belongs to (on this object or the nearest parent), or nullptr.
  Canvas* canvas() const;
  /// Lays this element out in its parent's rectangle (parent's own space) whose map to the canvas is
  /// `parentToCanvas`: gives this element's own rectangle and map. The UI system walks trees with it.
  void Place(const UiRect& parentRect, const Affine2D& parentToCanvas, UiRect& rect, Affine2D& toCanvas) const;
  /// Whether this element is a canvas root (its rectangle is the whole canvas).
  bool isCanvasRoot() const;

 private:
  /// The nearest ancestor's rect transform, or null (objects without one pass their parent's through).
  const RectTransform* ParentRectTransform() const;
  /// The rectangle of the canvas this element is in.
  UiRect CanvasRect() const;
  Affine2D TurnAndScale() const;
};

}  // namespace taiga
