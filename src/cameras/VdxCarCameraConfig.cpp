#include "cameras/VdxCarCameraConfig.h"

#include "cameras/VdxCarCamera.h"

namespace taiga {

TAIGA_REGISTER(VdxCarCameraConfig)

void VdxCarCameraConfig::Reflect(TypeBuilder<VdxCarCameraConfig>& t) {
  TAIGA_FIELDS(t, VdxCarCameraConfig, distance, height);
}

void VdxCarCameraConfig::OnEnabled() {
  VdxCarCamera* chase = FindObjectOfType<VdxCarCamera>();
  if (!chase || !chase->GetComponent<Camera>()) return;
  chase->distance = distance;
  chase->height = height;
}

}  // namespace taiga
