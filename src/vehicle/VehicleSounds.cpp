#include "vehicle/VehicleSounds.h"

#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

// todo: the engine on/off loops, wind, brake and skid loops and the one-shots; the controller already
// calls these at the right points of its cycle.

void VehicleSounds::SoundsInitialize(VdxCarControllerV2&) {}

void VehicleSounds::Sounds(VdxCarControllerV2&) {}

void VehicleSounds::ApplyEngineSound(VdxCarControllerV2&, float) {}

void VehicleSounds::SkidSound(VdxCarControllerV2&, const AudioClipRef&) {}

void VehicleSounds::EngineStartSound(VdxCarControllerV2&) {}

void VehicleSounds::GearShiftSound(VdxCarControllerV2&) {}

}  // namespace taiga
