#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/UiRect.h"

namespace taiga {

class Texture;

/// A vertex of UI geometry in canvas (reference) units.
struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

/// How a run of UI triangles takes its pixels.
enum class UiDrawMode {
  Solid,    ///< vertex colour only
  Texture,  ///< texture colour times vertex colour
  Text,     ///< texture red channel is coverage (font atlas), times vertex colour
};

/// One run of triangles sharing a texture and mode.
struct UiDrawCommand {
  const Texture* texture = nullptr;
  UiDrawMode mode = UiDrawMode::Solid;
  int first = 0;  ///< first vertex
  int count = 0;  ///< vertices, three per triangle
};

/// The UI geometry of one frame, in drawing order, built by the UI system and drawn by the UI renderer.
/// Pointers to textures stay valid for the frame only.
class UiDrawList {
 public:
  /// A quad over `rect` (element space) mapped by `toCanvas`, with texture coordinates uvMin..uvMax
  /// (v = 0 at the top of the picture).
  void AddQuad(const Affine2D& toCanvas, const UiRect& rect, Color color, const Texture* texture, UiDrawMode mode,
               Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
  /// Triangles already in canvas units (three vertices each).
  void AddTriangles(const std::vector<UiVertex>& vertices, const Texture* texture, UiDrawMode mode);
  void Clear();

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiDrawCommand>& commands() const { return commands_; }

 private:
  void Extend(const Texture* texture, UiDrawMode mode, int count);

  std::vector<UiVertex> vertices_;
  std::vector<UiDrawCommand> commands_;
};

}  // namespace taiga
