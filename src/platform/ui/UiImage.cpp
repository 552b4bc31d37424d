/*
 * Turns an image component into triangles on the frame's draw list: a full quad, a quad cut short
 * by the fill amount, or a fan for the radial fill. The tinted colour is settled before the fill
 * is chosen, so the shapes share it, and a fully transparent image adds nothing.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/Texture.h"
#include "platform/ui/UiDrawList.h"

namespace taiga {

TAIGA_REGISTER(UiImage)

void UiImage::Reflect(TypeBuilder<UiImage>& t) {
  TAIGA_FIELDS(t, UiImage, sprite, color, fillMethod, fillAmount, raycastTarget);
}

void UiImage::Draw(UiDrawList& list, const Affine2D& m, const UiRect& r, float alpha) const {
  Color c = color * stateTint_;
  c.a *= alpha;
  if (c.a <= 0.0f) return;
  const Texture* tex = sprite.texture.get();
  UiDrawMode mode = tex ? UiDrawMode::Texture : UiDrawMode::Solid;
  float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fillMethod == ImageFill::None || f >= 1.0f) {
    list.AddQuad(m, r, c, tex, mode);
  } else if (fillMethod == ImageFill::Horizontal) {
    UiRect part{r.min, {r.min.x + r.size().x * f, r.max.y}};
    list.AddQuad(m, part, c, tex, mode, {0, 0}, {f, 1});
  } else if (fillMethod == ImageFill::Vertical) {
    // With y down, the bottom edge stays put and the top one moves. At 0.25 a rect spanning y 0 to
    // 100 draws 75 to 100 with v 0.75 to 1, so the picture is cropped, not squashed.
    UiRect part{{r.min.x, r.max.y - r.size().y * f}, r.max};
    list.AddQuad(m, part, c, tex, mode, {0, 1 - f}, {1, 1});
  } else {
    DrawRadial(list, m, r, c);
  }
}

// A fan from the centre to points on the rectangle's edge, every 5 degrees clockwise from the top.
void UiImage::DrawRadial(UiDrawList& list, const Affine2D& m, const UiRect& r, Color c) const {
  const Vector2 centre = r.center(), half = r.size() * 0.5f;
  auto edge = [&](float degrees) {
    float a = degrees * Mathf::kDeg2Rad;
    Vector2 d{std::sin(a), -std::cos(a)};
    // Distance to the nearer edge; a near-zero component counts as never reaching its side, which
    // avoids dividing by zero.
    float t = std::min(std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e9f,
                       std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e9f);
    return centre + d * t;
  };
  auto vertex = [&](Vector2 p) {
    Vector2 uv{(p.x - r.min.x) / std::max(r.size().x, 1e-6f), (p.y - r.min.y) / std::max(r.size().y, 1e-6f)};
    return UiVertex{m.Apply(p), uv, c};
  };
  const float end = 360.0f * std::clamp(fillAmount, 0.0f, 1.0f);
  std::vector<UiVertex> fan;
  // The last slice stops at the end angle: 0.26 gives 93.6 degrees, so it covers 90 to 93.6.
  for (float from = 0; from < end; from += 5.0f)
    fan.insert(fan.end(), {vertex(centre), vertex(edge(from)), vertex(edge(std::min(from + 5.0f, end)))});
  const Texture* tex = sprite.texture.get();
  list.AddTriangles(fan, tex, tex ? UiDrawMode::Texture : UiDrawMode::Solid);
}

}  // namespace taiga
