#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/UiGraphic.h"

namespace taiga {

/// Where a label's lines sit in its rectangle.
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };
TAIGA_ENUM(TextAlign, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

/// A UI text label in DejaVu Sans: lines split at '\n', aligned in the rect transform's rectangle.
/// Characters outside printable ASCII draw as '?'. Not a raycast target unless set.
class UiText : public Component, public UiGraphic {
  TAIGA_COMPONENT(UiText)
 public:
  std::string text;
  float fontSize = 24;                  ///< line height in reference units
  Color color = Color::white();
  TextAlign alignment = TextAlign::MiddleCenter;
  bool raycastTarget = false;

  static void Reflect(TypeBuilder<UiText>& t);

  bool isRaycastTarget() const override { return raycastTarget; }
  void Draw(UiDrawList& list, const Affine2D& toCanvas, const UiRect& rect, float alpha) const override;
};

}  // namespace taiga
