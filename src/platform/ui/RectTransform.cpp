/*
 * Works out UI layout on demand. Nothing is cached, so a query climbs through ParentRectTransform
 * and lays the chain out again with Place, and a changed anchor, size or Transform shows in the
 * next call. rect() needs just the parent's rectangle, while localToCanvas() also multiplies in
 * the ancestors' maps.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace taiga {

TAIGA_REGISTER(RectTransform)

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  TAIGA_FIELDS(t, RectTransform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

// A Canvas on an object that has a parent does not count: that element is laid out by its anchors
// like the others.
bool RectTransform::isCanvasRoot() const { return GetComponent<Canvas>() && !transform().parent(); }

const RectTransform* RectTransform::ParentRectTransform() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (const RectTransform* rt = t->object().GetComponent<RectTransform>()) return rt;
  return nullptr;
}

UiRect RectTransform::CanvasRect() const {
  Canvas* c = canvas();
  return {{0, 0}, c ? c->size() : Vector2{1280, 720}};
}

// A canvas root fills the canvas; other elements lay out in the nearest ancestor element, or in the
// canvas when there is none.
void RectTransform::Place(const UiRect& p, const Affine2D& parentToCanvas, UiRect& rect, Affine2D& toCanvas) const {
  if (isCanvasRoot()) {
    rect = CanvasRect();
    toCanvas = {};
    return;
  }
  Vector2 boxMin{p.min.x + anchorMin.x * p.size().x, p.min.y + anchorMin.y * p.size().y};
  Vector2 boxMax{p.min.x + anchorMax.x * p.size().x, p.min.y + anchorMax.y * p.size().y};
  // With a parent 1280 wide, anchors 0.5 and 0.5 span nothing, so sizeDelta 100 is the width
  // itself; anchors 0 and 1 with sizeDelta -40 give 1240.
  Vector2 s = boxMax - boxMin + sizeDelta;
  rect = {{-pivot.x * s.x, -pivot.y * s.y}, {(1 - pivot.x) * s.x, (1 - pivot.y) * s.y}};
  Vector2 anchored{boxMin.x + (boxMax.x - boxMin.x) * pivot.x, boxMin.y + (boxMax.y - boxMin.y) * pivot.y};
  // The rightmost map applies first: turn and scale must act while the pivot is still at the
  // origin, before the element is moved into its parent.
  toCanvas = parentToCanvas * Affine2D::Translation(anchored + anchoredPosition) * TurnAndScale();
}

UiRect RectTransform::rect() const {
  UiRect r;
  Affine2D m;
  const RectTransform* parent = ParentRectTransform();
  // The rectangle does not depend on the map to the canvas, so a default map is passed in and the
  // resulting one dropped.
  Place(parent ? parent->rect() : CanvasRect(), {}, r, m);
  return r;
}

// Size is the anchors' span plus sizeDelta, so the difference carries over one to one: at span
// 1280 and sizeDelta -40, asking for 1000 gives -40 + (1000 - 1240) = -280.
void RectTransform::SetSize(Vector2 size) { sizeDelta += size - rect().size(); }

// Screen y points down, so a counter-clockwise turn (positive Euler z) is a negative clockwise one.
Affine2D RectTransform::TurnAndScale() const {
  Vector3 s = transform().localScale();
  return Affine2D::Rotation(-transform().localEulerAngles().z) * Affine2D::Scale({s.x, s.y});
}

Affine2D RectTransform::localToCanvas() const {
  UiRect r;
  Affine2D m;
  const RectTransform* parent = ParentRectTransform();
  if (parent) Place(parent->rect(), parent->localToCanvas(), r, m);
  else Place(CanvasRect(), {}, r, m);
  return m;
}

}  // namespace taiga
