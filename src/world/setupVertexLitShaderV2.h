#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Global values of the level's foliage shader, set on the first frame: the leaves' translucency colour
/// ("_VertexLitTranslucencyColor") and the wind sway ("_VertexLitWaveScale"); and the main camera's
/// per-layer culling distances, all at the far plane except the detail layer 9 (small plants, stones),
/// which is not drawn beyond `VertexLitDetailDistance`. Desktop test keys: 1 forward rendering, 2 deferred
/// lighting, 3 turns the object "01 Sun" by 30 degrees about the vertical.
class setupVertexLitShaderV2 : public Component {
  TAIGA_COMPONENT(setupVertexLitShaderV2)
 public:
  Color VertexLitTranslucencyColor{0.73f, 0.85f, 0.4f, 1};
  float VertexLitWaveScale = 2;
  float VertexLitDetailDistance = 60;  ///< m

  static constexpr int kDetailLayer = 9;

  static void Reflect(TypeBuilder<setupVertexLitShaderV2>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
  /// No effect.
  void Main() {}
};

}  // namespace taiga
