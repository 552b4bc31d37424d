#include "vehicle/VehicleSounds.h"

#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

// todo: the audio sources (engine on/off loops, wind, brake, skid, one-shots) once the platform's audio
// sources exist; the controller already calls these at the right points of its cycle.

void VehicleSounds::SoundsInitialize(VdxCarControllerV2&) {}

void VehicleSounds::Sounds(VdxCarControllerV2&) {}

void VehicleSounds::ApplyEngineSound(VdxCarControllerV2&, float) {}

void VehicleSounds::SkidSound(VdxCarControllerV2&, const AudioClipRef&) {}

void VehicleSounds::EngineStartSound(VdxCarControllerV2&) {}

void VehicleSounds::GearShiftSound(VdxCarControllerV2&) {}

}  // namespace taiga
