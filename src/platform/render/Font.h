#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/render/TextStyle.h"

namespace taiga {

class Texture;

/// A TrueType font baked into one atlas of printable ASCII glyphs (stb_truetype), for 3D text.
/// Characters outside the atlas draw as '?'.
class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  Font();
  ~Font();
  /// Reads and bakes a .ttf file; false (and a logged warning) when it cannot, and text then draws nothing.
  bool Load(const std::string& path = kDefaultPath, float pixelHeight = 48.0f);
  bool isLoaded() const { return !glyphs_.empty(); }
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }

  /// Glyph quads of `text` (lines split at '\n') placed by the style and moved by `toWorld`.
  SpriteBatch Layout(const std::string& text, const TextStyle& style, const Matrix4x4& toWorld) const;
  /// Width of the widest line in metres at this style's size.
  float MeasureWidth(const std::string& text, const TextStyle& style) const;

 private:
  struct Glyph;
  std::vector<Vector2> LineOrigins(const std::vector<std::string>& lines, const TextStyle& style) const;
  float LineWidthPixels(const std::string& line) const;
  static std::vector<std::string> Lines(const std::string& text);
  float Scale(const TextStyle& style) const;

  std::vector<Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  float pixelHeight_ = 48.0f;
  int atlasSize_ = 512;
};

}  // namespace taiga
