/*
 * Draws one styled text per overlay call, with unknown style names falling back to Label. The
 * component's fontSize has no effect on a Box.
 */
#include "platform/ui/OverlayLabel.h"

#include "platform/ui/Overlay.h"

namespace taiga {

TAIGA_REGISTER(OverlayLabel)

void OverlayLabel::Reflect(TypeBuilder<OverlayLabel>& t) {
  TAIGA_FIELDS(t, OverlayLabel, rect, text, fontSize, style);
}

void OverlayLabel::OnOverlay() {
  OverlayStyle s = OverlayStyle::Named(style);
  s.fontSize = fontSize;
  OverlayRect r{rect.x, rect.y, rect.z, rect.w};
  if (s.name == "Box") Overlay::Box(r, text);
  else Overlay::Label(r, text, s);
}

}  // namespace taiga
