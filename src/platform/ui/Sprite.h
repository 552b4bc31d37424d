#pragma once

#include <memory>
#include <string>

#include "platform/engine/FieldCodec.h"

namespace taiga {

class Texture;

/// A picture for UI images, shared by every image that shows it. Content names a sprite by file name
/// without extension: "lvl_opened" is content/sprites/lvl_opened.png. A sprite without a picture (a name
/// whose file is missing, or none) draws as a plain rectangle of the image's colour.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;

  /// The sprite of this name, loaded once per engine and then shared; a missing file logs one warning.
  static Sprite Load(const std::string& name);
  bool operator==(const Sprite& o) const { return name == o.name && texture == o.texture; }
  explicit operator bool() const { return texture != nullptr; }
};

template <>
struct FieldCodec<Sprite> {
  static const char* Name() { return "sprite"; }
  static void Read(const Json& v, Sprite& out, LoadContext& c);
  static void Write(const Sprite& v, Json& out, SaveContext&);
};

}  // namespace taiga
