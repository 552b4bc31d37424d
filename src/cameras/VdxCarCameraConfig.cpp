#include "cameras/VdxCarCameraConfig.h"

#include "cameras/VdxCarCamera.h"

namespace taiga {

TAIGA_REGISTER(VdxCarCameraConfig)

void VdxCarCameraConfig::Reflect(TypeBuilder<VdxCarCameraConfig>& t) {
  t.Field("distance", &VdxCarCameraConfig::distance).Field("height", &VdxCarCameraConfig::height);
}

void VdxCarCameraConfig::OnEnabled() {
  VdxCarCamera* chase = FindObjectOfType<VdxCarCamera>();
  if (!chase || !chase->GetComponent<Camera>()) return;
  chase->distance = distance;
  chase->height = height;
}

}  // namespace taiga
