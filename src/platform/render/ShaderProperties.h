#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

namespace taiga {

class Texture;

/// Named shader values: colours, floats, vectors and textures, by the names shaders use ("_Color",
/// "_Tint", "_MainTex", "_VertexLitWaveScale"). A material holds one set, the renderer one global set;
/// a value reaches every shader uniform of the same name.
class ShaderProperties {
 public:
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
  /// Shares the texture (nullptr removes it).
  void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);

  /// The value, or `fallback` when it was never set.
  Color GetColor(const std::string& name, Color fallback = Color::white()) const;
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const;
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  bool HasProperty(const std::string& name) const;

  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Vector4>& vectors() const { return vectors_; }
  const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace taiga
