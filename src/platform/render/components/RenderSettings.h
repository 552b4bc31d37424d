#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/SceneEnvironment.h"

namespace taiga {

/// The scene's lighting mood: ambient light, fog and sky. One per scene (the first found is used); the
/// day/night cycle and atmosphere zones change its fields at run time.
class RenderSettings : public Component {
  TAIGA_COMPONENT(RenderSettings)
 public:
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;     ///< exponential squared, per metre
  std::string skybox = "Sunny2 Skybox";  ///< sky material name; empty for none
  float rain = 0;               ///< 0 dry .. 1 downpour (set from the running mission)

  static void Reflect(TypeBuilder<RenderSettings>& t);
  /// The scene's settings, or nullptr when it has none.
  static RenderSettings* Find();

  /// The sky material (its "_Tint" can be set); rebuilt when `skybox` names another sky.
  std::shared_ptr<Material> skyboxMaterial();
  /// The sky material of this name, made once and kept, so a tint set on it (an atmosphere zone's) stays
  /// while the day/night cycle switches between skies; nullptr for an empty name.
  std::shared_ptr<Material> SkyMaterial(const std::string& name);
  SceneEnvironment ToEnvironment();

 private:
  std::map<std::string, std::shared_ptr<Material>> skies_;
};

}  // namespace taiga
