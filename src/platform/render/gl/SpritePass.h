#pragma once

#include <vector>

#include "platform/render/gl/ShaderProgram.h"
#include "platform/render/gl/ViewState.h"

namespace taiga {

/// Draws sprite geometry (particles, lines, 3D text) after the meshes, by sorting order, and the lens
/// flares last, on top of everything, as screen-space glows.
class SpritePass {
 public:
  ~SpritePass();
  bool Initialize();
  void DrawSprites(const ViewState& view, RenderStats& stats);
  void DrawFlares(const ViewState& view, RenderStats& stats);

 private:
  void Upload(const std::vector<SpriteVertex>& vertices);
  void SetBlend(BlendMode blend);

  ShaderProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace taiga
