#pragma once

#include <memory>
#include <vector>

#include "platform/render/gl/ShaderProgram.h"
#include "platform/render/gl/ViewState.h"

namespace taiga {

/// Draws meshes with the lit/unlit shader: single draws (opaque sorted by material, transparent back to
/// front) and instanced batches culled per copy. Every draw goes through the instanced path; each pass
/// puts the model matrices of all its draws into one buffer of its own, uploaded once.
class MeshPass {
 public:
  static constexpr int kMaxLocalLights = 8;

  ~MeshPass();
  bool Initialize();
  /// Starts a frame: the instance buffers are free to be filled again.
  void BeginFrame();
  /// Sets the per-frame uniforms (camera, fog, ambient, globals, time) and picks the local lights.
  void Begin(const ViewState& view, const ShaderProperties& globals, int maxLocalLights = kMaxLocalLights);
  void DrawOpaque(const ViewState& view, RenderStats& stats);
  void DrawBatches(const ViewState& view, RenderStats& stats);
  void DrawTransparent(const ViewState& view, RenderStats& stats);
  /// Draws the depth of every opaque lit mesh inside the shadow map's box into it (bound by the caller).
  void DrawShadowCasters(const ViewState& view, const ShadowMap& shadow, RenderStats& stats);
  /// Texture unit of the shadow map.
  static constexpr int kShadowUnit = 7;

 private:
  struct Visible {
    const DrawItem* item;
    float distance;
    Bounds world;
  };
  std::vector<Visible> Collect(const ViewState& view, bool transparent, RenderStats& stats) const;
  struct Queued {
    const Mesh* mesh;
    const Material* material;
    int layer;
    int count;
    size_t firstFloat;  ///< where its copies start in instanceData_
    Bounds world;       ///< round every copy, for the lights that reach them
  };
  void Queue(const Mesh& mesh, const Material& material, int layer, const Bounds& world = {});
  /// Bit i set: localLights_[i] reaches this box on this layer.
  uint32_t LightsReaching(const Bounds& world, int layer) const;
  void Flush(const ViewState& view, RenderStats& stats, bool depthOnly);
  void ApplyMaterial(const Material& material);
  void ApplyLights(const ViewState& view, int layer, uint32_t lights);
  void ApplyBlend(const Material& material);

  enum VariantFlag { kTexture = 1, kLights = 2, kShadows = 4, kWet = 8 };
  struct Program {
    std::unique_ptr<ShaderProgram> program;  ///< null until built, and when the driver refused it
    bool tried = false;
    unsigned frameSerial = 0;  ///< the frame whose values it holds
  };
  /// The mesh program with these VariantFlags, built on first use; null when it cannot be built.
  ShaderProgram* Variant(int flags);
  void UseVariant(bool textured, bool lights = true);

  Program programs_[16];
  ShaderProgram* current_ = nullptr;
  int frameFlags_ = 0;      ///< kLights, kShadows and kWet as this frame needs them
  unsigned frameSerial_ = 0;
  const ViewState* view_ = nullptr;
  const ShaderProperties* globals_ = nullptr;
  ShaderProgram shadowProgram_;
  std::vector<unsigned> instanceBuffers_;  ///< one per flush of a frame, reused frame after frame
  size_t nextBuffer_ = 0;
  std::vector<float> instanceData_;
  std::vector<Queued> queue_;
  std::vector<const LightSource*> localLights_;
  const Material* lastMaterial_ = nullptr;
  int lastLightLayer_ = -1;
  uint32_t lastLights_ = 0;
};

}  // namespace taiga
