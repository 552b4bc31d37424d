#include "platform/ui/UiText.h"

#include "platform/render/Font.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"

namespace taiga {

TAIGA_REGISTER(UiText)

void UiText::Reflect(TypeBuilder<UiText>& t) {
  TAIGA_FIELDS(t, UiText, text, fontSize, color, alignment, raycastTarget);
}

// The font lays lines out one unit high (character size 1, font size 10) with y up around the anchor
// point; here that is scaled to fontSize, flipped to y down and placed at the aligned point of the rect.
void UiText::Draw(UiDrawList& list, const Affine2D& m, const UiRect& r, float alpha) const {
  if (text.empty() || color.a * alpha <= 0.0f) return;
  const Font* font = Engine::Current().System<UiSystem>().font();
  if (!font) return;
  TextStyle style;
  style.characterSize = 1;
  style.fontSize = 10;
  style.anchor = TextAnchor(int(alignment));
  style.color = color;
  style.color.a *= alpha;
  SpriteBatch batch = font->Layout(text, style, Matrix4x4::identity());
  int a = int(alignment);
  Vector2 origin{r.min.x + r.size().x * 0.5f * float(a % 3), r.min.y + r.size().y * 0.5f * float(a / 3)};
  std::vector<UiVertex> vertices;
  vertices.reserve(batch.vertices.size());
  for (const SpriteVertex& v : batch.vertices)
    vertices.push_back({m.Apply(origin + Vector2{v.position.x, -v.position.y} * fontSize), v.uv, v.color});
  list.AddTriangles(vertices, font->atlas().get(), UiDrawMode::Text);
}

}  // namespace taiga
