#include "platform/ui/UiText.h"

#include <algorithm>

#include "platform/render/Font.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"

namespace taiga {

TAIGA_REGISTER(UiText)

void UiText::Reflect(TypeBuilder<UiText>& t) {
  TAIGA_FIELDS(t, UiText, text, fontSize, color, alignment, raycastTarget, wrap, minFontSize);
}

namespace {

// The font lays lines out one unit high at this style; widths scale with the font size.
TextStyle UnitStyle() {
  TextStyle style;
  style.characterSize = 1;
  style.fontSize = 10;
  return style;
}

// Breaks each line of `text` between words so that no line is wider than `maxWidth` (in line heights); a
// word wider than that stands on a line of its own.
std::string WrapWords(const Font& font, const std::string& text, float maxWidth) {
  const TextStyle style = UnitStyle();
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line;
    size_t word = start;
    while (word < end) {
      const size_t wordEnd = std::min(text.find(' ', word), end);
      if (wordEnd > word) {
        const std::string w = text.substr(word, wordEnd - word);
        if (!line.empty() && font.MeasureWidth(line + ' ' + w, style) > maxWidth) {
          out += line + '\n';
          line = w;
        } else {
          line += (line.empty() ? "" : " ") + w;
        }
      }
      word = wordEnd + 1;
    }
    out += line;
    if (end >= text.size()) return out;
    out += '\n';
    start = end + 1;
  }
}

}  // namespace

UiText::Fitted UiText::Fit(Vector2 size) const {
  Fitted f{text, fontSize, 0, 1 + int(std::count(text.begin(), text.end(), '\n'))};
  const Font* font = Engine::Current().System<UiSystem>().font();
  if (!font || !font->isLoaded() || fontSize <= 0) return f;
  while (true) {
    f.text = wrap ? WrapWords(*font, text, size.x / f.fontSize) : text;
    f.lines = 1 + int(std::count(f.text.begin(), f.text.end(), '\n'));
    f.width = font->MeasureWidth(f.text, UnitStyle()) * f.fontSize;
    const bool fits = f.width <= size.x && float(f.lines) * f.fontSize <= size.y;
    if (fits || minFontSize <= 0 || f.fontSize <= minFontSize) return f;
    f.fontSize = std::max(minFontSize, f.fontSize - 1);
  }
}

// The font lays lines out one unit high (character size 1, font size 10) with y up around the anchor
// point; here that is scaled to fontSize, flipped to y down and placed at the aligned point of the rect.
void UiText::Draw(UiDrawList& list, const Affine2D& m, const UiRect& r, float alpha) const {
  if (text.empty() || color.a * alpha <= 0.0f) return;
  const Font* font = Engine::Current().System<UiSystem>().font();
  if (!font) return;
  const std::string* shown = &text;
  float size = fontSize;
  if (wrap || minFontSize > 0) {
    const Vector2 box = r.size();
    if (fittedFor_ != text || fittedSize_.x != box.x || fittedSize_.y != box.y || fittedFontSize_ != fontSize ||
        fittedMin_ != minFontSize || fittedWrap_ != wrap) {
      fitted_ = Fit(box);
      fittedFor_ = text;
      fittedSize_ = box;
      fittedFontSize_ = fontSize;
      fittedMin_ = minFontSize;
      fittedWrap_ = wrap;
    }
    shown = &fitted_.text;
    size = fitted_.fontSize;
  }
  TextStyle style = UnitStyle();
  style.anchor = TextAnchor(int(alignment));
  style.color = color;
  style.color.a *= alpha;
  SpriteBatch batch = font->Layout(*shown, style, Matrix4x4::identity());
  int a = int(alignment);
  Vector2 origin{r.min.x + r.size().x * 0.5f * float(a % 3), r.min.y + r.size().y * 0.5f * float(a / 3)};
  std::vector<UiVertex> vertices;
  vertices.reserve(batch.vertices.size());
  for (const SpriteVertex& v : batch.vertices)
    vertices.push_back({m.Apply(origin + Vector2{v.position.x, -v.position.y} * size), v.uv, v.color});
  list.AddTriangles(vertices, font->atlas().get(), UiDrawMode::Text);
}

}  // namespace taiga
