#pragma once

#include "platform/audio/AudioClip.h"

namespace taiga {

class VdxCarControllerV2;

/// The truck's sounds: engine loops crossfaded by throttle, wind, brake and skid loops, and one-shots.
class VehicleSounds {
 public:
  /// Creates the looping sources under "All Audio Sources", on the first frame.
  static void SoundsInitialize(VdxCarControllerV2& car);
  /// Wind and brake loops, every frame.
  static void Sounds(VdxCarControllerV2& car);
  /// Engine loops' volume and pitch, once per driven wheel per physics step (`input` unused).
  static void ApplyEngineSound(VdxCarControllerV2& car, float input);
  /// The skid loop with the ground's clip, every frame.
  static void SkidSound(VdxCarControllerV2& car, const AudioClipRef& clip);
  /// The engine-start one-shot.
  static void EngineStartSound(VdxCarControllerV2& car);
  /// The gear-change one-shot (a random clip of gearShiftingClips).
  static void GearShiftSound(VdxCarControllerV2& car);
};

}  // namespace taiga
