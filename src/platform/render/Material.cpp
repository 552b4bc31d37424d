/*
 * Constructs materials; Sky sets only the tint and leaves the choice of sky to the name it is
 * given.
 */
#include "platform/render/Material.h"

namespace taiga {

Material::Material(std::string materialName, ShadingModel model, BlendMode blendMode)
    : name(std::move(materialName)), shading(model), blend(blendMode) {}

Material Material::Sky(const std::string& skyName) {
  Material m(skyName, ShadingModel::Sky);
  m.properties.SetColor("_Tint", Color(0.5f, 0.5f, 0.5f, 0.5f));
  return m;
}

}  // namespace taiga
