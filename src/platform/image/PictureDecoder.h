#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace taiga {

/// Limits of one picture decode. Both are checked against the picture's header, before any pixel
/// memory is taken, so a tiny hostile file cannot ask for gigabytes.
struct PictureLimits {
  int maxSide = 4096;                        ///< pixels, width and height alike
  std::size_t maxPixels = std::size_t{4096} * 2048;  ///< width x height (32 MiB of RGBA)
};

/// A decoded picture, or why there is none.
struct DecodedPicture {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  ///< width x height x 4 bytes, top row first; empty unless ok
  std::string error;          ///< one line when not ok
};

/// Decodes PNG (libpng) and JPEG (libjpeg-turbo) pictures from memory into RGBA8. Nothing else is
/// read: the format is told by its signature, and every other file is refused. Safe on any input;
/// call from any thread.
class PictureDecoder {
 public:
  /// Decodes `bytes` within `limits`.
  static DecodedPicture Decode(std::span<const uint8_t> bytes, const PictureLimits& limits = {});
};

}  // namespace taiga
