/*
 * Runs the label's Fit over a table of texts, boxes and settings, and checks the size, width, line
 * count and text it returns. Nothing is drawn: the box is passed to Fit directly.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "UiFixture.h"
#include "platform/ui/UiText.h"

namespace taiga::test {
namespace {

// Splits at any whitespace, so a space turned into a line break makes no difference, while a cut,
// lost or reordered word does.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

using UiTextFit = UiFixture;

// A label wraps between words and shrinks down to its smallest size to fit its rectangle; it never cuts a
// word, keeps its own line breaks, and without the settings draws its text as it stands.
TEST_F(UiTextFit, WrapsBetweenWordsAndShrinksToItsSmallestSize) {
  const std::string title = "Logs onto the bed\nLoad three logs from the ground onto the truck's bed with its crane";
  struct Case {
    const char* what;
    std::string text;
    bool wrap;
    float minSize;
    Vector2 box;
    float size;      // expected font size
    bool fits;
    int minLines;
  } cases[] = {
      {"as it stands", title, false, 0, {300, 200}, 20, false, 2},
      {"wrapped", title, true, 0, {300, 200}, 20, true, 3},
      {"wrapped and shrunk", title, true, 12, {300, 70}, 0, true, 3},
      {"too small even at the smallest size", title, true, 16, {300, 40}, 16, false, 3},
      {"a word wider than the box stays whole", "Evacuation", true, 10, {40, 100}, 10, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiText* label = Element("Label", 0, 0, c.box.x, c.box.y)->AddComponent<UiText>();
    label->text = c.text;
    label->fontSize = 20;
    label->wrap = c.wrap;
    label->minFontSize = c.minSize;
    const UiText::Fitted f = label->Fit(c.box);
    // A size of 0 in the table leaves the exact result open; the bounds below still apply.
    if (c.size > 0) {
      EXPECT_FLOAT_EQ(f.fontSize, c.size);
    }
    EXPECT_GE(f.fontSize, c.minSize);
    // Both directions must fit. Three lines at 16 need 48 of a height of 40 and fail, while the
    // single long word fails by width alone.
    EXPECT_EQ(f.width <= c.box.x && float(f.lines) * f.fontSize <= c.box.y, c.fits)
        << f.width << " x " << f.lines << " lines of " << f.fontSize;
    EXPECT_GE(f.lines, c.minLines);
    EXPECT_EQ(Words(f.text), Words(c.text)) << f.text;
    if (c.text == title) {
      EXPECT_EQ(f.text.substr(0, f.text.find('\n')), "Logs onto the bed") << "its own break is kept";
    }
    // With shrinking off and the size one higher, the text must overflow. For example, four lines
    // in a height of 70 fit at 17 (68) but not at 18 (72).
    if (c.fits && c.minSize > 0) {
      label->minFontSize = 0;
      label->fontSize = f.fontSize + 1;
      const UiText::Fitted larger = label->Fit(c.box);
      EXPECT_FALSE(larger.width <= c.box.x && float(larger.lines) * larger.fontSize <= c.box.y) << "it shrank no more than it had to";
    }
  }
}

}  // namespace
}  // namespace taiga::test
