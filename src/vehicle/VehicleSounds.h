#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace taiga {

class VdxCarControllerV2;

/// The truck's sounds: engine on/off loops crossfaded by the throttle and pitched by engine speed, wind,
/// brake squeal and a skid loop whose clip follows the ground, and one-shots for engine start, gear change
/// and crashes. Every source is a 3D source under the truck's "All Audio Sources" child
/// (VdxCreateAudioSource); loops live as long as the truck, one-shots are destroyed when their clip ends.
class VehicleSounds {
 public:
  /// Creates the engine, wind, brake and skid loops (all silent at first), on the first frame.
  static void SoundsInitialize(VdxCarControllerV2& car);
  /// Wind and brake loops, every frame.
  static void Sounds(VdxCarControllerV2& car);
  /// Engine loops' volume and pitch, once per driven wheel per physics step (`input` unused).
  static void ApplyEngineSound(VdxCarControllerV2& car, float input);
  /// The skid loop with the ground's clip, every frame (from the ground detection).
  static void SkidSound(VdxCarControllerV2& car, const AudioClipRef& clip);
  /// The engine-start one-shot.
  static void EngineStartSound(VdxCarControllerV2& car);
  /// The gear-change one-shot (a random clip of gearShiftingClips).
  static void GearShiftSound(VdxCarControllerV2& car);
  /// The crash one-shot (a random clip of crashClips); nothing without clips.
  static void CrashSound(VdxCarControllerV2& car);

  /// Target volume of the engine-on loop for throttle `in` (0..1): in, held within the minimum (scaled by
  /// the fuel) and maximum engine volume.
  static float EngineOnVolume(const VdxCarControllerV2& car, float in);
  /// Target volume of the engine-off loop: loudest (0.5 at most) with the throttle released.
  static float EngineOffVolume(const VdxCarControllerV2& car, float in);
  /// Target volume of the brake squeal: 0 in reverse, else grows with front brake torque and wheel spin.
  static float BrakeVolume(const VdxCarControllerV2& car);

 private:
  static AudioClipRef RandomClip(const std::vector<AudioClipRef>& clips);
};

}  // namespace taiga
