/*
 * Copies a vehicle's own chase distance and height into the scene's chase camera when enabled,
 * unless that camera already follows another vehicle.
 */
#include "cameras/VdxCarCameraConfig.h"

#include "cameras/VdxCarCamera.h"

namespace taiga {

TAIGA_REGISTER(VdxCarCameraConfig)

void VdxCarCameraConfig::Reflect(TypeBuilder<VdxCarCameraConfig>& t) {
  TAIGA_FIELDS(t, VdxCarCameraConfig, distance, height);
}

void VdxCarCameraConfig::OnEnabled() {
  VdxCarCamera* chase = FindObjectOfType<VdxCarCamera>();
  // A chase component with no Camera on its own object is left with the values it has.
  if (!chase || !chase->GetComponent<Camera>()) return;
  if (chase->playerCar && chase->playerCar.get() != &transform()) return;  // it follows another vehicle
  ApplyTo(*chase);
}

void VdxCarCameraConfig::ApplyTo(VdxCarCamera& chase) const {
  chase.distance = distance;
  chase.height = height;
}

}  // namespace taiga
