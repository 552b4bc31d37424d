#pragma once

#include <string>

#include "platform/render/gl/ShaderProgram.h"
#include "platform/render/gl/ViewState.h"

namespace taiga {

/// Draws the procedural sky behind everything: one screen triangle at the far plane whose colour comes
/// from the view direction. The sky is picked by material name.
class SkyPass {
 public:
  ~SkyPass();
  bool Initialize();
  /// Draws the environment's sky material; nothing when it has none.
  void Draw(const ViewState& view);
  /// 0 sunny day, 1 starry night, 2 dawn or dusk, from a material name ("StarryNight Skybox", ...).
  static int SkyKind(const std::string& materialName);

 private:
  ShaderProgram program_;
  unsigned vao_ = 0;
};

}  // namespace taiga
