#pragma once

#include <string>

#include "platform/render/Image.h"

namespace taiga {

/// The interface's icons, drawn in code as simple white shapes on a clear ground (tinted by the image's
/// colour): a sprite named "glyph/<name>" is one of these instead of a picture file. Names: "lock",
/// "coin", "star", "opened" (a tile with a star cut out), "wheel", "tilt", "arrows", "gear".
namespace UiGlyphs {

/// Side of a glyph picture, pixels.
inline constexpr int kSize = 64;
/// The glyph of this name (without the "glyph/" prefix); an empty image for an unknown name.
Image Draw(const std::string& name);

}  // namespace UiGlyphs
}  // namespace taiga
