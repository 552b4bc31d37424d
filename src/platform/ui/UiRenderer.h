#pragma once

#include "platform/render/gl/ShaderProgram.h"

namespace taiga {

class UiDrawList;

/// Draws a UI draw list (pixel coordinates, y down) over the current framebuffer with alpha blending and
/// no depth test, one GL draw call per run of triangles. Needs a current GL context.
class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Builds the shader and buffers; false (logged) when the context cannot.
  bool Initialize();
  /// Draws into a width x height pixel framebuffer.
  void Draw(const UiDrawList& list, int width, int height);

 private:
  ShaderProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace taiga
