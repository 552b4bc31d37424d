#include "platform/render/components/RenderSettings.h"

#include "platform/engine/Engine.h"

namespace taiga {

TAIGA_REGISTER(RenderSettings)

void RenderSettings::Reflect(TypeBuilder<RenderSettings>& t) {
  TAIGA_FIELDS(t, RenderSettings, ambientLight, fog, fogColor, fogDensity, skybox);
}

RenderSettings* RenderSettings::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<RenderSettings>() : nullptr;
}

std::shared_ptr<Material> RenderSettings::skyboxMaterial() {
  if (skybox.empty()) return nullptr;
  if (!sky_ || sky_->name != skybox) sky_ = std::make_shared<Material>(Material::Sky(skybox));
  return sky_;
}

SceneEnvironment RenderSettings::ToEnvironment() {
  SceneEnvironment e;
  e.ambientLight = ambientLight;
  e.fog = fog;
  e.fogColor = fogColor;
  e.fogDensity = fogDensity;
  e.skybox = skyboxMaterial();
  return e;
}

}  // namespace taiga
