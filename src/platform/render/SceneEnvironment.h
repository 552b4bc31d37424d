#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace taiga {

class Material;

/// Scene-wide lighting mood: ambient light, fog and the sky material.
struct SceneEnvironment {
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};  ///< added to every lit surface
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  /// Exponential-squared fog: visibility = exp(-(density * distance)^2), distance in metres.
  float fogDensity = 0.01f;
  std::shared_ptr<const Material> skybox;  ///< drawn by cameras that clear to the sky; null for none
  /// 0 dry .. 1 downpour: streaks round the camera, an overcast sky, a dimmer sun, denser grey fog and
  /// darker, wet ground.
  float rain = 0.0f;
};

}  // namespace taiga
