/*
 * Keeps RGBA8 pixels in one flat vector, row after row, and moves them to and from files. Decode
 * and Load both pass bytes to PictureDecoder and turn its result into a picture through
 * FromDecoded, where a failed decode becomes an empty image. Single-pixel access checks bounds and
 * converts between bytes and 0..1 floats.
 */
#include "platform/render/Image.h"

#include <stb_image_write.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/engine/Log.h"
#include "platform/image/PictureDecoder.h"

namespace taiga {

namespace {

// Clamps, then rounds to nearest: 0.5 gives 127.5 and so 128, while 1.5 gives 255.
uint8_t ToByte(float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// No picture file of ours comes near this; a larger one is not read at all.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{32} << 20;

Image FromDecoded(DecodedPicture&& decoded) {
  Image image;
  if (!decoded.ok) return image;
  image = Image(decoded.width, decoded.height);
  // Replaces the fill with the decoder's buffer; GetPixel's indexing relies on it holding width *
  // height * 4 bytes.
  image.pixels() = std::move(decoded.rgba);
  return image;
}

}  // namespace

// Negative sizes become 0, and pixels_ is sized from the clamped members, which are declared
// before it.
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
  // Stops at half the height, since going on would swap the rows back; an odd middle row stays
  // put.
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

Image Image::Decode(const std::vector<uint8_t>& bytes) { return FromDecoded(PictureDecoder::Decode(bytes)); }

Image Image::Load(const std::string& path) {
  struct stat info {};
  std::string error;
  DecodedPicture decoded;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a readable file";
  } else if (std::uintmax_t(info.st_size) > kMaxFileBytes) {
    error = "file larger than " + std::to_string(kMaxFileBytes) + " bytes";
  } else {
    std::vector<uint8_t> bytes(size_t(info.st_size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // A short read leaves the stream failed, so a partly filled buffer is never decoded.
    decoded = in ? PictureDecoder::Decode(bytes) : DecodedPicture{};
    error = in ? decoded.error : "cannot read";
  }
  if (!decoded.ok) Log::Warning("could not read picture " + path + ": " + error);
  return FromDecoded(std::move(decoded));
}

}  // namespace taiga
