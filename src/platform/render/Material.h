#pragma once

#include <string>

#include "platform/render/ShaderProperties.h"

namespace taiga {

/// How a material's surface is shaded.
enum class ShadingModel {
  Lit,       ///< sun, ambient, point and spot lights, fog
  Unlit,     ///< colour and texture only, fogged
  Sky,       ///< procedural sky picked by the material's name
};

/// How a material's pixels combine with what is behind them.
enum class BlendMode {
  Opaque,
  Alpha,     ///< colour alpha times vertex alpha; drawn after opaque geometry, back to front
  Additive,  ///< glows: lens flares, sparks
};

/// A surface description: a name, a shading model, a blend mode and named properties. The lit and unlit
/// shaders read "_Color" (multiplied with the vertex colour), "_MainTex", "_EmissionColor", "_Wave"
/// (0..1, how much "_VertexLitWaveScale" sways the vertex) and "_Translucency" (0..1, light through
/// leaves, coloured by "_VertexLitTranslucencyColor"). Sky materials read "_Tint" (0.5 grey is neutral).
class Material {
 public:
  std::string name;
  ShadingModel shading = ShadingModel::Lit;
  BlendMode blend = BlendMode::Opaque;
  bool doubleSided = false;  ///< draw back faces too (leaves, skidmark strips)
  bool castShadows = true;   ///< opaque lit surfaces cast sun shadows unless this is off (flat ground)
  ShaderProperties properties;

  Material() = default;
  explicit Material(std::string materialName, ShadingModel model = ShadingModel::Lit,
                    BlendMode blendMode = BlendMode::Opaque);

  /// "_Color", white when unset.
  Color color() const { return properties.GetColor("_Color"); }
  void SetColor(Color c) { properties.SetColor("_Color", c); }
  void SetColor(const std::string& property, Color c) { properties.SetColor(property, c); }
  Color GetColor(const std::string& property) const { return properties.GetColor(property); }
  void SetFloat(const std::string& property, float v) { properties.SetFloat(property, v); }
  float GetFloat(const std::string& property) const { return properties.GetFloat(property); }
  void SetTexture(const std::string& property, std::shared_ptr<Texture> t) {
    properties.SetTexture(property, std::move(t));
  }
  bool HasProperty(const std::string& property) const { return properties.HasProperty(property); }
  bool isTransparent() const { return blend != BlendMode::Opaque; }

  /// A sky material named as content names skies ("Sunny2 Skybox", "StarryNight Skybox",
  /// "DawnDusk Skybox"), with "_Tint" set to neutral grey.
  static Material Sky(const std::string& skyName);
};

}  // namespace taiga
