#pragma once

#include <memory>

#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/ShaderProperties.h"
#include "platform/render/gl/ViewState.h"

namespace taiga {

class MeshPass;
class SkyPass;
class SpritePass;

/// The forward renderer: clears, draws the sky, opaque meshes, instanced batches, transparent meshes,
/// sprites and lens flares for one camera into the current framebuffer. Needs a current GL context
/// (a Window) for Initialize, Render and ReadPixels.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Builds shaders and buffers; false (with the reason logged) when the context cannot run them.
  bool Initialize();
  bool isInitialized() const { return initialized_; }
  /// Draws the frame into a width x height picture (pixels).
  void Render(const RenderFrame& frame, int width, int height);
  /// The pixels drawn so far this frame (before the window presents them), top row first.
  Image ReadPixels(int width, int height) const;
  /// Shader values set by name for every material ("_VertexLitTranslucencyColor", ...).
  ShaderProperties& globals() { return globals_; }
  const RenderStats& stats() const { return stats_; }

  /// The brightest enabled directional light: the sun.
  static const LightSource* FindSun(const std::vector<LightSource>& lights);

 private:
  void Clear(const CameraView& camera, bool hasSky);

  std::unique_ptr<MeshPass> meshPass_;
  std::unique_ptr<SkyPass> skyPass_;
  std::unique_ptr<SpritePass> spritePass_;
  ShaderProperties globals_;
  RenderStats stats_;
  bool initialized_ = false;
};

}  // namespace taiga
