#include "platform/ui/UiGlyphs.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace taiga::UiGlyphs {
namespace {

// Distance functions in glyph units (the picture spans -1..1, y up); negative inside.
using Shape = std::function<float(float x, float y)>;

float Box(float x, float y, float cx, float cy, float hw, float hh) {
  const float dx = std::fabs(x - cx) - hw, dy = std::fabs(y - cy) - hh;
  return std::max(dx, dy) > 0 ? std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) : std::max(dx, dy);
}
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
float Ring(float x, float y, float cx, float cy, float r, float w) { return std::fabs(Circle(x, y, cx, cy, r)) - w; }

// A five-pointed star, one tip up: the outline runs from 0.92 at a tip to 0.38 between two tips.
float Star(float x, float y) {
  const float sector = 2 * 3.14159265f / 5;
  const float a = std::atan2(x, y) + 10 * sector;  // 0 straight up, kept positive
  const float tip = std::fabs(std::fmod(a, sector) - sector / 2) / (sector / 2);  // 1 at a tip, 0 between
  return std::hypot(x, y) - (0.38f + 0.54f * tip);
}

Shape For(const std::string& name) {
  if (name == "lock")
    return [](float x, float y) {
      return std::min(Box(x, y, 0, -0.3f, 0.55f, 0.42f), std::max(Ring(x, y, 0, 0.2f, 0.34f, 0.1f), -(y - 0.2f)));
    };
  if (name == "coin")
    return [](float x, float y) { return std::max(Circle(x, y, 0, 0, 0.85f), -Ring(x, y, 0, 0, 0.58f, 0.07f)); };
  if (name == "star") return [](float x, float y) { return Star(x, y); };
  if (name == "opened")  // a full tile with a star cut out of its upper right corner
    return [](float x, float y) { return std::max(Box(x, y, 0, 0, 1, 1), -Star((x - 0.6f) * 3.2f, (y - 0.6f) * 3.2f) / 3.2f); };
  if (name == "wheel")
    return [](float x, float y) {
      const float rim = Ring(x, y, 0, 0, 0.75f, 0.12f);
      const float hub = Circle(x, y, 0, 0, 0.18f);
      const float spokes = std::min(Box(x, y, 0, -0.4f, 0.08f, 0.4f), Box(x, y, 0, 0.0f, 0.7f, 0.07f));
      return std::min({rim, hub, spokes});
    };
  if (name == "tilt")
    return [](float x, float y) {
      const float c = std::cos(0.35f), s = std::sin(0.35f);  // a phone turned by 20 degrees
      const float u = x * c - y * s, v = x * s + y * c;
      return std::max(Box(u, v, 0, 0, 0.35f, 0.75f), -Box(u, v, 0, 0.05f, 0.25f, 0.55f));
    };
  if (name == "arrows")
    return [](float x, float y) {
      const float left = std::max(std::fabs(y) - (x + 0.95f) * 0.9f, x + 0.15f);
      const float right = std::max(std::fabs(y) - (0.95f - x) * 0.9f, -x + 0.15f);
      return std::max(std::min(left, right), std::fabs(y) - 0.7f);
    };
  if (name == "gear")
    return [](float x, float y) {
      const float a = std::atan2(y, x);
      const float teeth = 0.72f + 0.14f * (std::cos(8 * a) > 0 ? 1.0f : 0.0f);
      return std::max(std::hypot(x, y) - teeth, -Circle(x, y, 0, 0, 0.3f));
    };
  return nullptr;
}

}  // namespace

Image Draw(const std::string& name) {
  const Shape shape = For(name);
  if (!shape) return {};
  Image image(kSize, kSize);
  const float pixel = 2.0f / kSize;  // glyph units per pixel
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const float x = (px + 0.5f) * pixel - 1, y = 1 - (py + 0.5f) * pixel;
      const float coverage = std::clamp(0.5f - shape(x, y) / pixel, 0.0f, 1.0f);  // one-pixel soft edge
      image.SetPixel(px, py, Color{1, 1, 1, coverage});
    }
  return image;
}

}  // namespace taiga::UiGlyphs
