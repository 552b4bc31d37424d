#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

/// Content's way to put a line of text on the overlay (sandbox and diagnostic scenes): draws `text` in a
/// pixel rectangle every frame while enabled, in one of the overlay's named styles.
class OverlayLabel : public Component {
  TAIGA_COMPONENT(OverlayLabel)
 public:
  Vector4 rect{10, 10, 300, 40};  ///< x, y, width, height in screen pixels from the top-left
  std::string text;
  float fontSize = 16;            ///< pixels
  std::string style = "Label";    ///< "Label", "Box" or "Button"

  static void Reflect(TypeBuilder<OverlayLabel>& t);
  void OnOverlay() override;
};

}  // namespace taiga
