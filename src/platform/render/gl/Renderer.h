#pragma once

#include <memory>

#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/ShaderProperties.h"
#include "platform/render/gl/ViewState.h"

namespace taiga {

class MeshPass;
class RainPass;
class ShadowMap;
class SkyPass;
class SpritePass;

/// The forward renderer: clears, draws the sky, opaque meshes, instanced batches, transparent meshes,
/// sprites and lens flares for one camera into the current framebuffer. Needs a current GL context
/// (a Window) for Initialize, Render and ReadPixels.
class Renderer {
 public:
  /// How much a frame costs: the graphics quality of the settings.
  struct Options {
    float resolutionScale = 1.0f;  ///< the scene is drawn at this fraction of the picture's pixels (0.25..1)
    int shadowMapSize = 0;         ///< texels a side of the sun's shadow picture; 0 draws no shadows
    float shadowRange = 70.0f;     ///< metres a side of the box round the camera that gets shadows
    int rainStreaks = 1800;        ///< streaks of falling rain at full rain (RainPass::kMaxStreaks at most)
    int localLights = 8;           ///< point and spot lights per pixel, nearest reach first (8 at most)
  };
  Options options;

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
  /// The framebuffer a scaled scene is drawn into (made or resized as needed); false when GL refuses.
  bool PrepareScaledTarget(int width, int height);
  void ReleaseScaledTarget();
  void DrawScene(const ViewState& view);

  unsigned sceneFramebuffer_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
  int sceneWidth_ = 0, sceneHeight_ = 0;

  std::unique_ptr<MeshPass> meshPass_;
  std::unique_ptr<SkyPass> skyPass_;
  std::unique_ptr<RainPass> rainPass_;
  std::unique_ptr<SpritePass> spritePass_;
  std::unique_ptr<ShadowMap> shadowMap_;
  ShaderProperties globals_;
  RenderStats stats_;
  bool initialized_ = false;
};

}  // namespace taiga
