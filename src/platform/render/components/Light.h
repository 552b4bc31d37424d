#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"
#include "platform/render/LightSource.h"

namespace taiga {

TAIGA_ENUM(LightType, Directional, Point, Spot)

/// A light on a scene object, shining along the object's +Z (directional and spot). The brightest
/// enabled directional light is the sun; head, brake and reverse lights are point or spot lights the
/// vehicle logic switches by enabling the component.
class Light : public Component {
  TAIGA_COMPONENT(Light)
 public:
  LightType lightType = LightType::Point;  ///< content field "type" is taken by the component type: "lightType"
  Color color = Color::white();
  float intensity = 1.0f;       ///< 0..8
  float range = 10.0f;          ///< metres (point, spot)
  float spotAngle = 30.0f;      ///< full cone angle, degrees (spot)
  int cullingMask = -1;         ///< layer bits the light reaches; -1 all

  static void Reflect(TypeBuilder<Light>& t);
  /// This light in world space for the renderer.
  LightSource ToSource() const;
};

}  // namespace taiga
