/*
 * Flattens a light's fields and its object's pose into a world-space LightSource, built afresh on
 * each call.
 */
#include "platform/render/components/Light.h"

#include "platform/engine/Transform.h"

namespace taiga {

TAIGA_REGISTER(Light)

void Light::Reflect(TypeBuilder<Light>& t) {
  TAIGA_FIELDS(t, Light, lightType, color, intensity, range, spotAngle, cullingMask);
}

LightSource Light::ToSource() const {
  LightSource s;
  s.type = lightType;
  s.color = color;
  s.intensity = intensity;
  s.position = transform().position();
  s.direction = transform().forward();
  s.range = range;
  s.spotAngle = spotAngle;
  s.cullingMask = uint32_t(cullingMask);
  // A disabled light is still returned, marked off, rather than left out.
  s.enabled = isActiveAndEnabled();
  return s;
}

}  // namespace taiga
