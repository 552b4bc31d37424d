#pragma once

#include <vector>

#include "platform/render/gl/ShaderProgram.h"
#include "platform/render/gl/ViewState.h"

namespace taiga {

/// Draws meshes with the lit/unlit shader: single draws (opaque sorted by material, transparent back to
/// front) and instanced batches culled per copy. Every draw goes through the instanced path with the
/// model matrices in one shared buffer.
class MeshPass {
 public:
  static constexpr int kMaxLocalLights = 8;

  ~MeshPass();
  bool Initialize();
  /// Sets the per-frame uniforms (camera, fog, ambient, globals, time) and picks the local lights.
  void Begin(const ViewState& view, const ShaderProperties& globals);
  void DrawOpaque(const ViewState& view, RenderStats& stats);
  void DrawBatches(const ViewState& view, RenderStats& stats);
  void DrawTransparent(const ViewState& view, RenderStats& stats);

 private:
  struct Visible {
    const DrawItem* item;
    float distance;
  };
  std::vector<Visible> Collect(const ViewState& view, bool transparent, RenderStats& stats) const;
  void Draw(const ViewState& view, const Mesh& mesh, const Material& material, int layer, int count,
            RenderStats& stats);
  void ApplyMaterial(const Material& material);
  void ApplyLights(const ViewState& view, int layer);
  void ApplyBlend(const Material& material);

  ShaderProgram program_;
  unsigned instanceBuffer_ = 0;
  std::vector<float> instanceData_;
  std::vector<const LightSource*> localLights_;
  const Material* lastMaterial_ = nullptr;
  int lastLightLayer_ = -1;
};

}  // namespace taiga
