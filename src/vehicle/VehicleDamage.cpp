#include "vehicle/VehicleDamage.h"

#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

// todo: mesh dents, contact sparkles, crash one-shots, the repair pass and the roll-over game-over;
// the controller calls these at the right points of its cycle.

void VehicleDamage::DamageInit(VdxCarControllerV2&) {}

void VehicleDamage::Damage(VdxCarControllerV2&) {}

void VehicleDamage::ResetCar(VdxCarControllerV2&) {}

void VehicleDamage::OnCollision(VdxCarControllerV2&, const Collision&) {}

}  // namespace taiga
