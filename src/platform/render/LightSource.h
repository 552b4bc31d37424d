#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace taiga {

/// Kind of light.
enum class LightType { Directional, Point, Spot };

/// One light as the renderer sees it this frame (world space).
struct LightSource {
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;            ///< multiplier of colour (0..8)
  Vector3 position;                  ///< point and spot
  Vector3 direction = Vector3::forward();  ///< the way the light travels (directional and spot)
  float range = 10.0f;               ///< metres, point and spot: no light beyond
  float spotAngle = 30.0f;           ///< full cone angle in degrees, spot
  uint32_t cullingMask = 0xFFFFFFFFu;  ///< layers this light reaches
  bool enabled = true;
};

}  // namespace taiga
