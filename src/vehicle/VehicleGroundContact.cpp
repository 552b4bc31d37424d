#include "vehicle/VehicleGroundContact.h"

#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VehicleSounds.h"

namespace taiga {

void VehicleGroundContact::GroundPhysicsMaterial(VdxCarControllerV2& car) {
  if (car.sleepingRigid || !car.RearLeftWheelCollider) return;
  // todo: the terrain layer weights (UseTerrainSplatMapForGroundPhysics); until then every grounded
  // wheel stands on asphalt.
  if (car.RearLeftWheelCollider->isGrounded()) car._groundMaterial = GroundMaterial::Asphalt;
  switch (car._groundMaterial) {
    case GroundMaterial::Asphalt: VehicleSounds::SkidSound(car, car.asphaltSkidClip); break;
    case GroundMaterial::Grass: VehicleSounds::SkidSound(car, car.grassSkidClip); break;
    case GroundMaterial::Sand: VehicleSounds::SkidSound(car, car.sandSkidClip); break;
  }
}

void VehicleGroundContact::SmokeInit(VdxCarControllerV2&) {
  // todo: one slip particle instance per wheel from wheelSlipAsphalt / wheelSlipSand.
}

void VehicleGroundContact::SmokeWeedEveryday(VdxCarControllerV2&) {
  // todo: mud spray from exhaustGas[1..] while the level reports mud.
}

}  // namespace taiga
