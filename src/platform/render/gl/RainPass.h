#pragma once

#include "platform/render/gl/ShaderProgram.h"
#include "platform/render/gl/ViewState.h"

namespace taiga {

/// Falling rain round the camera: thin streaks in a box that moves with the eye, their places made in
/// the vertex shader from the streak's number and the time (no vertex data, one draw). Drawn after the
/// opaque world, depth-tested against it, fading with distance; nothing when the frame has no rain.
class RainPass {
 public:
  /// Streaks at full rain and quality.
  static constexpr int kMaxStreaks = 1800;
  /// Metres a side of the box of falling rain centred on the camera.
  static constexpr float kBoxSize = 26.0f;

  ~RainPass();
  bool Initialize();
  /// Draws `streaks` streaks (clamped to 0..kMaxStreaks) for the frame's rain; returns how many.
  int Draw(const ViewState& view, int streaks);

 private:
  ShaderProgram program_;
  unsigned vao_ = 0;
};

}  // namespace taiga
