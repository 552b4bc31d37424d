#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The root of a UI tree. Its children are laid out in reference units: 720 high (referenceHeight) and as
/// wide as the window's aspect makes it (1280 on a 16:9 window), origin at the top-left, y down; the
/// whole canvas is scaled to the window. A disabled canvas neither draws nor takes pointers. Canvases draw
/// in ascending sortingOrder (later ones on top), and in creation order when equal.
class Canvas : public Component {
  TAIGA_COMPONENT(Canvas)
 public:
  float referenceWidth = 1280;  ///< reference units; the width a 16:9 window shows
  float referenceHeight = 720;  ///< reference units; always the full window height
  int sortingOrder = 0;

  static void Reflect(TypeBuilder<Canvas>& t);

  /// Starts the UI system, which hit-tests and draws canvases.
  void OnCreated() override;
  /// Size of the canvas in reference units for the current screen.
  Vector2 size() const;
  /// Screen pixels per reference unit.
  float scaleFactor() const;
};

}  // namespace taiga
