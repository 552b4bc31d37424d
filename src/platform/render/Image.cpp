#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Log.h"

namespace taiga {

namespace {

uint8_t ToByte(float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Pictures larger than this are refused rather than decoded (a downloaded file could claim anything).
constexpr int kMaxSide = 16384;

Image FromStb(stbi_uc* data, int w, int h) {
  if (!data) return {};
  Image image(w, h);
  std::copy(data, data + size_t(w) * h * 4, image.pixels().begin());
  stbi_image_free(data);
  return image;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * height_ * 4) {
  uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = c[i % 4];
}

Color Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void Image::FlipVertically() {
  size_t row = size_t(width_) * 4;
  for (int y = 0; y < height_ / 2; ++y)
    std::swap_ranges(pixels_.begin() + y * row, pixels_.begin() + (y + 1) * row,
                     pixels_.begin() + (height_ - 1 - y) * row);
}

bool Image::SavePng(const std::string& path) const {
  if (empty() || !stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
    Log::Error("could not write PNG " + path);
    return false;
  }
  return true;
}

Image Image::Decode(const std::vector<uint8_t>& bytes) {
  if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) return {};
  int w = 0, h = 0, n = 0;
  auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  if (!stbi_info_from_memory(data, int(bytes.size()), &w, &h, &n) || w > kMaxSide || h > kMaxSide) return {};
  return FromStb(stbi_load_from_memory(data, int(bytes.size()), &w, &h, &n, 4), w, h);
}

Image Image::Load(const std::string& path) {
  int w = 0, h = 0, n = 0;
  if (!stbi_info(path.c_str(), &w, &h, &n) || w > kMaxSide || h > kMaxSide) {
    Log::Warning("could not read picture " + path);
    return {};
  }
  return FromStb(stbi_load(path.c_str(), &w, &h, &n, 4), w, h);
}

}  // namespace taiga
