#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"
#include "platform/render/Material.h"

namespace taiga {

TAIGA_ENUM(ShadingModel, Lit, Unlit, Sky)
TAIGA_ENUM(BlendMode, Opaque, Alpha, Additive)

/// Draws the object's MeshFilter mesh with a material described by its fields. Renderers with equal
/// fields share one material, so copies of a prefab (trees) draw in one instanced call; `material()`
/// gives this renderer its own copy to change at run time (a blinking lamp, a fading mark).
class MeshRenderer : public Component {
  TAIGA_COMPONENT(MeshRenderer)
 public:
  std::string materialName = "Default";
  Color color = Color::white();               ///< "_Color"
  Color emission = Color(0, 0, 0, 0);         ///< "_EmissionColor", added after lighting
  ShadingModel shading = ShadingModel::Lit;
  BlendMode blend = BlendMode::Opaque;
  bool doubleSided = false;
  float wave = 0.0f;          ///< "_Wave" 0..1: sway by the global "_VertexLitWaveScale" (leaves)
  float translucency = 0.0f;  ///< "_Translucency" 0..1: sunlight through leaves

  static void Reflect(TypeBuilder<MeshRenderer>& t);

  /// The material drawn (shared with equal renderers until `material()` is called).
  std::shared_ptr<Material> sharedMaterial();
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material; later field edits no longer apply to it.
  Material& material();

 private:
  std::shared_ptr<Material> material_;
  bool unique_ = false;
};

}  // namespace taiga
