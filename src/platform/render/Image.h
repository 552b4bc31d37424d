#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace taiga {

/// An RGBA8 picture in memory, rows top to bottom: screenshots, textures, downloaded pictures.
class Image {
 public:
  Image() = default;
  /// A width x height picture filled with `fill`.
  Image(int width, int height, Color fill = Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }

  /// Pixel at (x, y) from the top-left corner; clear outside the picture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  /// Mirrors the rows (GL reads bottom to top).
  void FlipVertically();

  /// Writes a PNG; false (and a logged error) when the file cannot be written.
  bool SavePng(const std::string& path) const;
  /// Decodes a PNG or JPEG from memory within the decoder's default limits; an empty image when the
  /// bytes are not a picture or too large a one.
  static Image Decode(const std::vector<uint8_t>& bytes);
  /// Reads a PNG or JPEG file; an empty image (and a logged warning) when it cannot.
  static Image Load(const std::string& path);

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace taiga
