/*
 * Finds the scene's settings and packs them into a SceneEnvironment, with sky materials made on
 * demand and cached by name.
 */
#include "platform/render/components/RenderSettings.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace taiga {

TAIGA_REGISTER(RenderSettings)

void RenderSettings::Reflect(TypeBuilder<RenderSettings>& t) {
  TAIGA_FIELDS(t, RenderSettings, ambientLight, fog, fogColor, fogDensity, skybox, rain);
}

RenderSettings* RenderSettings::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<RenderSettings>() : nullptr;
}

std::shared_ptr<Material> RenderSettings::skyboxMaterial() { return SkyMaterial(skybox); }

std::shared_ptr<Material> RenderSettings::SkyMaterial(const std::string& name) {
  if (name.empty()) return nullptr;
  // A reference into the map: a new name inserts a null entry, which the next line fills in place.
  std::shared_ptr<Material>& sky = skies_[name];
  if (!sky) sky = std::make_shared<Material>(Material::Sky(name));
  return sky;
}

SceneEnvironment RenderSettings::ToEnvironment() {
  SceneEnvironment e;
  e.ambientLight = ambientLight;
  e.fog = fog;
  e.fogColor = fogColor;
  e.fogDensity = fogDensity;
  e.skybox = skyboxMaterial();
  // Keeps rain within 0..1, so 1.4 is passed on as 1; the field itself is unchanged.
  e.rain = std::clamp(rain, 0.0f, 1.0f);
  return e;
}

}  // namespace taiga
