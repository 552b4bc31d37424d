/*
 * Keeps each kind of value in its own map, so one name can hold a colour and a float side by side,
 * and a getter looks only among its own kind.
 */
#include "platform/render/ShaderProperties.h"

#include "platform/render/gl/Texture.h"

namespace taiga {

namespace {

// Returns a copy, so the result stays valid when the map changes later.
template <class Map, class T>
T Find(const Map& map, const std::string& name, T fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void ShaderProperties::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
  // Erased rather than stored as null, because HasProperty counts names and would still report a
  // removed texture.
  if (texture) textures_[name] = std::move(texture);
  else textures_.erase(name);
}

Color ShaderProperties::GetColor(const std::string& name, Color fallback) const {
  return Find(colors_, name, fallback);
}

float ShaderProperties::GetFloat(const std::string& name, float fallback) const {
  return Find(floats_, name, fallback);
}

Vector4 ShaderProperties::GetVector(const std::string& name, Vector4 fallback) const {
  return Find(vectors_, name, fallback);
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(const std::string& name) const {
  return Find(textures_, name, std::shared_ptr<Texture>());
}

bool ShaderProperties::HasProperty(const std::string& name) const {
  return colors_.count(name) || floats_.count(name) || vectors_.count(name) || textures_.count(name);
}

}  // namespace taiga
