#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Json.h"
#include "platform/engine/SystemOrder.h"
#include "platform/render/Font.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/ShapeDesc.h"
#include "platform/render/gl/Window.h"

namespace taiga {

class Engine;
class Mesh;

/// Draws the scene from the main camera each frame and presents it; owns the window, the renderer and
/// the meshes and materials that content shares. Until Open is called it draws nothing, so headless
/// runs without screenshots never touch GL (particles still simulate in their own frame hooks).
///
/// For the app:
///   auto& render = engine.System<RenderSystem>();
///   render.Open({1280, 720, "Taiga Haul", headless});   // window, or offscreen context
///   engine.RunFrame(dt);                                  // renders and presents
///   render.RequestScreenshot("shot.png");                 // written at the end of the next frame
class RenderSystem : public EngineSystem {
 public:
  /// The player's graphics settings, applied to every frame drawn.
  struct Quality {
    float drawDistance = 1;  ///< scales the camera's far plane and per-layer culling distances (0.25..2)
    bool particles = true;   ///< particle systems are drawn (they simulate either way)
    float lodScale = 1;      ///< scales the distances where instanced copies change to cheaper meshes
    float resolutionScale = 1;  ///< fraction of the window's pixels the scene is drawn at (0.25..1)
    int shadowMapSize = 0;   ///< texels a side of the sun's shadow picture; 0: no shadows
    float shadowRange = 70;  ///< metres a side of the shadowed box round the camera
    int localLights = 8;     ///< point and spot lights per pixel (headlights, lamps), nearest reach first
  };
  Quality quality;

  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  /// Early, so window events reach the input system in the same frame.
  int order() const override { return SystemOrder::kRender; }
  /// Opens the window (or offscreen context) and the renderer; false when neither can be had.
  bool Open(const WindowSettings& settings);
  bool isOpen() const { return window_.isOpen() && renderer_.isInitialized(); }
  Window& window() { return window_; }
  Renderer& renderer() { return renderer_; }

  /// Window events; a closed window asks the engine to quit.
  void BeginFrame() override;
  /// Draws the scene (step 6, before the overlay).
  void Render() override;
  /// Writes a requested screenshot (the picture with UI and overlay) and presents the frame.
  void EndFrame() override;

  /// Asks for a PNG of the next finished frame.
  void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
  /// True when this frame is not drawn: offscreen, only the frame of a screenshot is (the picture
  /// depends on nothing drawn before it, and undrawn frames cost neither time nor memory).
  bool SkipsThisFrame() const;
  /// True once a requested screenshot was written whole.
  bool screenshotWritten() const { return screenshotWritten_; }
  /// Draws the scene now and writes it as PNG (no UI); false when no context is open or writing fails.
  bool SaveScreenshot(const std::string& path);
  /// What the scene holds for drawing this moment, from the main camera.
  RenderFrame BuildFrame();

  /// The mesh for a shape description, one per distinct description.
  std::shared_ptr<Mesh> SharedShape(const ShapeDesc& desc);
  /// One material per distinct set of values, so equal renderers batch.
  std::shared_ptr<Material> SharedMaterial(const Material& material);
  /// Global shader values ("_VertexLitTranslucencyColor", "_VertexLitWaveScale").
  ShaderProperties& globals() { return renderer_.globals(); }
  const RenderStats& stats() const { return renderer_.stats(); }
  /// The 3D text font, loaded on first use.
  Font& font();

 private:
  void AddMeshes(RenderFrame& frame);
  void AddSprites(RenderFrame& frame);
  int Width() const;
  int Height() const;
  Json Report() const;
  void ApplyQuality();

  Engine& engine_;
  Window window_;
  Renderer renderer_;
  Font font_;
  bool fontTried_ = false;
  std::string screenshotPath_;
  bool screenshotWritten_ = false;
  long long framesDrawn_ = 0;
  static constexpr long long kSettleFrames = 10;  ///< frames left out of the steady frame time
  /// GPU copies of on-demand meshes (ground chunks coming near again) made per frame at most; each is
  /// a chunk built from the height grid and sent to the GPU, so a frame never makes many at once.
  static constexpr int kUploadsPerFrame = 2;
  double steadySeconds_ = 0;
  /// CPU seconds of all the game's threads over the same frames: what a frame costs whatever else the
  /// machine runs (on a shared machine the wall time measures the others too).
  double steadyCpuSeconds_ = 0;
  double lastPresentCpu_ = 0;
  std::chrono::steady_clock::time_point lastPresent_;
  struct {
    long long drawCalls = 0, triangles = 0;
  } totals_;
  std::map<std::string, std::shared_ptr<Mesh>> shapes_;
  std::map<std::string, std::shared_ptr<Material>> materials_;
};

}  // namespace taiga
