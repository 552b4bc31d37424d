#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// A rectangle of the overlay in screen pixels, origin at the top-left.
struct OverlayRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

/// How an overlay label or button looks. The named styles: "Label" (text at the top-left, wrapped),
/// "Box" (dark panel, text centred at the top), "Button" (button panel, text centred).
struct OverlayStyle {
  std::string name = "Label";
  float fontSize = 0;                    ///< pixels; 0 takes the overlay's current font size
  TextAlign alignment = TextAlign::UpperLeft;
  Color textColor = Color::white();
  bool background = false;               ///< a panel behind the text

  /// One of the named styles; unknown names give "Label".
  static OverlayStyle Named(const std::string& name);
};

/// What the overlay drew this frame, for tests and the headless run.
struct OverlayItem {
  std::string kind;  ///< "box", "label", "button"
  OverlayRect rect;
  std::string text;
};

/// The immediate-mode overlay: diagnostic boxes, hints and selection buttons, called from components'
/// OnOverlay hooks only. Coordinates are screen pixels (Overlay::screenWidth() x screenHeight(); the
/// configured window size when headless). Drawn with Dear ImGui over the UI; without a GL context
/// nothing is drawn, but items are listed and buttons still answer pointers, so scripted runs behave
/// the same.
namespace Overlay {

/// A panel with a title centred at its top.
void Box(const OverlayRect& rect, const std::string& text = "");
/// Text in the "Label" style, or in `style`.
void Label(const OverlayRect& rect, const std::string& text);
void Label(const OverlayRect& rect, const std::string& text, const OverlayStyle& style);
/// A button in the "Button" style (or `style`); true in the frame a pointer that went down on it is
/// released on it.
bool Button(const OverlayRect& rect, const std::string& text);
bool Button(const OverlayRect& rect, const std::string& text, const OverlayStyle& style);
/// Font size of the following items, pixels (default 16).
void SetFontSize(float pixels);
float fontSize();
int screenWidth();
int screenHeight();
/// Items drawn so far this frame.
const std::vector<OverlayItem>& items();

}  // namespace Overlay
}  // namespace taiga
