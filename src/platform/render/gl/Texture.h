#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace taiga {

/// A picture for materials and sprites: the CPU image plus its GL texture, uploaded on first use and again
/// after SetImage. Filtering is bilinear with mipmaps, wrapping repeats.
class Texture {
 public:
  std::string name;

  Texture() = default;
  explicit Texture(Image image, std::string textureName = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const Image& image() const { return image_; }
  void SetImage(Image image);
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

  /// Binds the texture to the given unit, uploading first when needed. Renderer only, with a GL context.
  void Bind(int unit) const;

 private:
  Image image_;
  mutable unsigned handle_ = 0;
  mutable bool dirty_ = true;
};

}  // namespace taiga
