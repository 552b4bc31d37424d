/*
 * Bakes the printable ASCII glyphs of a TrueType file into one atlas texture and lays text out as
 * textured quads. Load has to succeed first; after that MeasureWidth and Layout both split their
 * text with Lines, whose output holds only baked characters, which is what lets the glyph lookups
 * index directly. Layout works in pixels with y down and converts to scaled units with y up only
 * when it places each vertex.
 */
#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/engine/Log.h"
#include "platform/render/gl/Texture.h"

namespace taiga {

namespace {
constexpr int kFirstChar = 32, kCharCount = 95;  // ' ' .. '~'
}  // namespace

struct Font::Glyph {
  stbtt_bakedchar baked;
};

Font::Font() = default;
Font::~Font() = default;

bool Font::Load(const std::string& path, float pixelHeight) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<unsigned char> bitmap(size_t(atlasSize_) * atlasSize_);
  std::vector<stbtt_bakedchar> baked(kCharCount);
  // A missing or unreadable file leaves ttf empty, and the baker is then not called at all.
  // Members change only after the check below, so a failed load keeps the previous font.
  int rows = ttf.empty() ? 0 : stbtt_BakeFontBitmap(ttf.data(), 0, pixelHeight, bitmap.data(), atlasSize_, atlasSize_,
                                                    kFirstChar, kCharCount, baked.data());
  if (rows <= 0) {  // 0 means no glyph fitted, negative that only some did
    Log::Warning("could not load font " + path);
    return false;
  }
  Image image(atlasSize_, atlasSize_);
  // The one-byte coverage goes into all four channels, alpha included.
  for (size_t i = 0; i < bitmap.size(); ++i)
    for (int c = 0; c < 4; ++c) image.pixels()[i * 4 + c] = bitmap[i];
  atlas_ = std::make_shared<Texture>(std::move(image), "font");
  pixelHeight_ = pixelHeight;
  glyphs_.clear();
  for (const stbtt_bakedchar& b : baked) glyphs_.push_back({b});
  return true;
}

std::vector<std::string> Font::Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, because a plain char may be negative and the UTF-8 range tests below would then
    // miss it.
    unsigned char c = text[i];
    if (c == '\n') lines.emplace_back();
    else if (c >= 0x80 && c < 0xC0) continue;  // UTF-8 continuation byte: its lead byte drew the '?'
    else lines.back() += (c >= kFirstChar && c < kFirstChar + kCharCount) ? char(c) : '?';
  }
  return lines;
}

float Font::Scale(const TextStyle& style) const {
  // With characterSize 1 and no fontSize, 13 stands in and a line is 1.3 m; dividing by the baked
  // height gives metres per pixel.
  float lineMetres = style.characterSize * float(style.fontSize > 0 ? style.fontSize : 13) / 10.0f;
  return lineMetres / pixelHeight_;
}

float Font::LineWidthPixels(const std::string& line) const {
  float w = 0;
  for (char c : line) w += glyphs_[size_t(c - kFirstChar)].baked.xadvance;
  return w;
}

float Font::MeasureWidth(const std::string& text, const TextStyle& style) const {
  if (!isLoaded()) return 0;
  float widest = 0;
  for (const std::string& line : Lines(text)) widest = std::max(widest, LineWidthPixels(line));
  return widest * Scale(style);
}

// Baseline origin of each line in pixels (y down, as the baked quads use), after the anchor.
std::vector<Vector2> Font::LineOrigins(const std::vector<std::string>& lines, const TextStyle& style) const {
  int a = int(style.anchor);
  // Anchor 5 gives column 1 and row 0.5: lines end at the origin and the block is centred on it
  // vertically.
  float column = float(a % 3) * 0.5f, row = float(a / 3) * 0.5f;  // 0, 0.5, 1 from left / top
  float advance = pixelHeight_ * style.lineSpacing;
  float blockHeight = advance * float(lines.size());
  std::vector<Vector2> origins;
  for (size_t i = 0; i < lines.size(); ++i) {
    float x = -LineWidthPixels(lines[i]) * column;
    float y = pixelHeight_ * 0.8f + advance * float(i) - blockHeight * row;  // ascent ~0.8 of the size
    origins.push_back({x, y});
  }
  return origins;
}

SpriteBatch Font::Layout(const std::string& text, const TextStyle& style, const Matrix4x4& toWorld) const {
  SpriteBatch batch;
  batch.shape = SpriteShape::AlphaTexture;
  batch.texture = atlas_;
  if (!isLoaded()) return batch;
  std::vector<std::string> lines = Lines(text);
  std::vector<Vector2> origins = LineOrigins(lines, style);
  float s = Scale(style);
  for (size_t l = 0; l < lines.size(); ++l) {
    float x = origins[l].x, y = origins[l].y;
    for (char c : lines[l]) {
      stbtt_aligned_quad q;
      // Also moves x on by the glyph's advance, so the next character continues from there.
      stbtt_GetBakedQuad(&glyphs_[size_t(c - kFirstChar)].baked, atlasSize_, atlasSize_, 0, &x, &y, &q, 1);
      auto at = [&](float px, float py) { return toWorld.MultiplyPoint3x4({px * s, -py * s, 0}); };
      SpriteVertex v[4] = {{at(q.x0, q.y1), style.color, {q.s0, q.t1}}, {at(q.x1, q.y1), style.color, {q.s1, q.t1}},
                           {at(q.x1, q.y0), style.color, {q.s1, q.t0}}, {at(q.x0, q.y0), style.color, {q.s0, q.t0}}};
      // Two triangles sharing the diagonal from v[0] to v[2].
      batch.vertices.insert(batch.vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
  }
  return batch;
}

}  // namespace taiga
