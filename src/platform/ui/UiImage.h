#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiGraphic.h"

namespace taiga {

/// How much of an image is shown when fillAmount is below 1.
enum class ImageFill { None, Horizontal, Vertical, Radial360 };
TAIGA_ENUM(ImageFill, None, Horizontal, Vertical, Radial360)

/// A UI picture (sprite) or plain coloured rectangle filling its rect transform. Disabling the component
/// hides it and stops it from taking pointers. Horizontal fills grow from the left edge, vertical ones
/// from the bottom, radial ones clockwise from the top.
class UiImage : public Component, public UiGraphic {
  TAIGA_COMPONENT(UiImage)
 public:
  Sprite sprite;                      ///< none: a plain rectangle
  Color color = Color::white();       ///< multiplies the sprite; alpha 0..1
  ImageFill fillMethod = ImageFill::None;
  float fillAmount = 1;               ///< 0..1 of the image shown (with a fill method)
  bool raycastTarget = true;          ///< takes pointers

  static void Reflect(TypeBuilder<UiImage>& t);

  bool isRaycastTarget() const override { return raycastTarget; }
  void Draw(UiDrawList& list, const Affine2D& toCanvas, const UiRect& rect, float alpha) const override;
  /// The tint of a button state, multiplied into the colour when drawing (set by the button each frame).
  void SetStateTint(Color tint) { stateTint_ = tint; }

 private:
  void DrawRadial(UiDrawList& list, const Affine2D& m, const UiRect& r, Color c) const;
  Color stateTint_ = Color::white();
};

}  // namespace taiga
