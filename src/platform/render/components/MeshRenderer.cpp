/*
 * Builds a material from the fields on first use and swaps it for one that RenderSystem shares,
 * until a caller sets its own or asks for a private copy.
 */
#include "platform/render/components/MeshRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"

namespace taiga {

TAIGA_REGISTER(MeshRenderer)

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  TAIGA_FIELDS(t, MeshRenderer, materialName, color, emission, shading, blend, doubleSided, wave,
               translucency);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() {
  // Once resolved, the material is kept, so later field edits do not reach it.
  if (unique_ || material_) return material_;
  Material m(materialName, shading, blend);
  m.doubleSided = doubleSided;
  m.SetColor(color);
  m.SetColor("_EmissionColor", emission);
  m.SetFloat("_Wave", wave);
  m.SetFloat("_Translucency", translucency);
  material_ = object().engine().System<RenderSystem>().SharedMaterial(m);
  return material_;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Passing null clears the flag too, so the next sharedMaterial() builds from the fields again.
  unique_ = material_ != nullptr;
}

Material& MeshRenderer::material() {
  if (!unique_) {
    std::shared_ptr<Material> shared = sharedMaterial();
    material_ = std::make_shared<Material>(*shared);
    unique_ = true;
  }
  return *material_;
}

}  // namespace taiga
