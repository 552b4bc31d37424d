#pragma once

#include "platform/math/Color.h"

namespace taiga {

class UiDrawList;
struct Affine2D;
struct UiRect;

/// Implemented by the UI components that draw (images and labels): the UI system draws them in tree order
/// and hit-tests the ones that are raycast targets.
class UiGraphic {
 public:
  virtual ~UiGraphic() = default;
  /// Whether pointers hit this graphic (and stop at it).
  virtual bool isRaycastTarget() const = 0;
  /// Adds this frame's geometry; `alpha` is the canvas groups' product.
  virtual void Draw(UiDrawList& list, const Affine2D& toCanvas, const UiRect& rect, float alpha) const = 0;
};

}  // namespace taiga
