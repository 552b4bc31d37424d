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
/// With `wrap` a line longer than the rectangle is wide breaks between words (a word is never cut); with
/// `minFontSize` a text that is still too wide or too tall for the rectangle is drawn smaller, a unit at a
/// time, down to that size.
class UiText : public Component, public UiGraphic {
  TAIGA_COMPONENT(UiText)
 public:
  std::string text;
  float fontSize = 24;                  ///< line height in reference units
  Color color = Color::white();
  TextAlign alignment = TextAlign::MiddleCenter;
  bool raycastTarget = false;
  bool wrap = false;                    ///< break lines between words to keep them within the width
  float minFontSize = 0;                ///< above 0: the smallest size a text too big for its rectangle shrinks to

  /// The text as it is drawn in a rectangle of `size` reference units.
  struct Fitted {
    std::string text;   ///< with the line breaks wrapping added
    float fontSize = 0;
    float width = 0;    ///< of the widest line, reference units
    int lines = 1;
  };

  static void Reflect(TypeBuilder<UiText>& t);

  bool isRaycastTarget() const override { return raycastTarget; }
  void Draw(UiDrawList& list, const Affine2D& toCanvas, const UiRect& rect, float alpha) const override;
  /// How `text` fits a rectangle of `size`: wrapped and shrunk as `wrap` and `minFontSize` ask.
  Fitted Fit(Vector2 size) const;

 private:
  // The last fit Draw made, kept while the text, its settings and the rectangle stay the same.
  mutable Fitted fitted_;
  mutable std::string fittedFor_;
  mutable Vector2 fittedSize_;
  mutable float fittedFontSize_ = -1, fittedMin_ = -1;
  mutable bool fittedWrap_ = false;
};

}  // namespace taiga
