/*
 * Runs the truck's audio through sources kept in fields of the car. SoundsInitialize has to create
 * the loops first; until then the update methods find null sources and skip them. The volume
 * helpers only compute targets from the car's state, and their callers either ease toward the
 * result or assign it at once. One-shots get a new source on each call.
 */
#include "vehicle/VehicleSounds.h"

#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VdxCreateAudioSource.h"

namespace taiga {

namespace {
constexpr float kEngineFollow = 50;       ///< engine loops' lerp factor per second of step time
constexpr float kSkidFollow = 30;         ///< skid volume's lerp factor per second
constexpr float kSkidFade = 1.5f;         ///< skid volume lost per second when not skidding
constexpr float kSkidStop = 0.05f;        ///< below this the skid loop stops
constexpr float kSkidSideways = 0.25f;    ///< sideways slip (rad) from which a wheel skids
constexpr float kSkidForwardAsphalt = 0.35f;  ///< forward slip from which a wheel skids on asphalt
constexpr float kMovingSpeed = 1;         ///< m/s of the body from which the skid loop grows
constexpr float kEngineOffMaxVolume = 0.5f;
constexpr float kBrakeFullRpm = 50;       ///< front-left wheel rpm at which the squeal is at full level
constexpr float kWindPitchMin = 0.9f, kWindPitchMax = 1.1f;

/// A looping sound every truck carries: its source name, where the source is kept, hearing range, clip.
struct LoopSound {
  const char* name;
  // Pointers to members let a single static table serve every truck, since it holds no truck's own
  // state.
  Ref<AudioSource> VdxCarControllerV2::*field;
  float minDistance, maxDistance;
  AudioClipRef VdxCarControllerV2::*clip;
  // False for the skid loop alone, because SkidSound starts it once a wheel slips.
  bool playNow;
};
}  // namespace

void VehicleSounds::SoundsInitialize(VdxCarControllerV2& car) {
  using C = VdxCarControllerV2;
  static const LoopSound kLoops[] = {
      {"Engine Sound On AudioSource", &C::engineSoundOn, 5, 100, &C::engineClipOn, true},
      {"Engine Sound Off AudioSource", &C::engineSoundOff, 5, 100, &C::engineClipOff, true},
      {"Wind Sound AudioSource", &C::windSound, 5, 10, &C::windClip, true},
      {"Brake Sound AudioSource", &C::brakeSound, 5, 10, &C::brakeClip, true},
      {"Skid Sound AudioSource", &C::skidSound, 5, 50, &C::asphaltSkidClip, false},
  };
  for (const LoopSound& s : kLoops)
    car.*s.field = VdxCreateAudioSource::NewAudioSource(car.object(), s.name, s.minDistance, s.maxDistance, 0,
                                                        car.*s.clip, true, s.playNow, false);
}

// With a minimum of 0.2 and fuelInput 1, a released pedal still gives 0.2; with fuelInput 0 that
// floor drops to 0.
float VehicleSounds::EngineOnVolume(const VdxCarControllerV2& car, float in) {
  return Mathf::Clamp(in, car.minEngineSoundVolume * car.fuelInput, car.maxEngineSoundVolume);
}

// Runs opposite to the pedal: with fuelInput 1, a pedal at 0.25 asks for 0.75 and is capped at
// 0.5. With fuelInput 0 the result is 0.
float VehicleSounds::EngineOffVolume(const VdxCarControllerV2& car, float in) {
  return Mathf::Clamp((1 - in) * car.fuelInput, car.fuelInput * car.minEngineSoundVolume, kEngineOffMaxVolume);
}

void VehicleSounds::ApplyEngineSound(VdxCarControllerV2& car, float) {
  // Each call eases again, so several driven wheels speed up the approach: with a step of 0.01 the
  // factor is 0.5, and two calls cover 0.75 of the gap.
  const float k = Time::fixedDeltaTime() * kEngineFollow;
  const float in = car.DrivePedal();  // the engine sound follows the pedal that drives
  // A stopped engine aims both loops at pitch 0 instead of stopping them. With fuelInput 1 and
  // pitch limits 0.75 and 1.75, half of maxEngineRPM gives 1.25.
  const float pitch = car.engineRunning ? Mathf::Lerp(car.minEngineSoundPitch * car.fuelInput, car.maxEngineSoundPitch,
                                                      car.engineRPM / car.maxEngineRPM)
                                        : 0.0f;
  if (AudioSource* on = car.engineSoundOn) {
    on->volume = Mathf::Lerp(on->volume, EngineOnVolume(car, in), k);
    on->pitch = Mathf::Lerp(on->pitch, pitch, k);
  }
  if (AudioSource* off = car.engineSoundOff) {
    off->volume = Mathf::Lerp(off->volume, EngineOffVolume(car, in), k);
    off->pitch = Mathf::Lerp(off->pitch, pitch, k);
  }
}

// Reads the torque now on the front wheels rather than the pedal, so a wheel released by ABS adds
// nothing to the squeal.
float VehicleSounds::BrakeVolume(const VdxCarControllerV2& car) {
  if (car.reverseGear || !car.FrontLeftWheelCollider || !car.FrontRightWheelCollider) return 0;
  const float torque = car.FrontLeftWheelCollider->brakeTorque + car.FrontRightWheelCollider->brakeTorque;
  const float spin = Mathf::Lerp(0, 1, car.FrontLeftWheelCollider->rpm() / kBrakeFullRpm);
  // Torque share times spin: with car.brake 1000, 500 on each front wheel is a share of 0.5, and
  // 25 rpm gives a spin of 0.5, so the squeal reaches a quarter of its maximum.
  return Mathf::Lerp(0, car.maxBrakeSoundVolume, Mathf::Clamp01(torque / (car.brake * 2)) * spin);
}

void VehicleSounds::Sounds(VdxCarControllerV2& car) {
  if (AudioSource* wind = car.windSound) {
    wind->volume = Mathf::Lerp(0, car.maxWindSoundVolume, car.speed / car.maxspeed);
    wind->pitch = Random::Range(kWindPitchMin, kWindPitchMax);
  }
  if (AudioSource* squeal = car.brakeSound) squeal->volume = BrakeVolume(car);
}

void VehicleSounds::SkidSound(VdxCarControllerV2& car, const AudioClipRef& clip) {
  AudioSource* skid = car.skidSound;
  if (!skid) return;
  const float dt = Time::deltaTime();
  // Soft ground: any forward slip counts, and the loop grows with speed rather than with the slip.
  const bool soft = clip && (clip == car.grassSkidClip || clip == car.sandSkidClip);
  const float forwardLimit = soft ? 0 : kSkidForwardAsphalt;
  const bool moving = car.rigid && car.rigid->velocity().magnitude() > kMovingSpeed;
  // All wheels act in turn on the one skid source, so the volume is the net of their pushes. Four
  // gripping wheels at dt 0.02 take off 0.03 each, 0.12 in one call.
  for (WheelCollider* wheel : car.AllWheels()) {
    if (skid->clip != clip) skid->clip = clip;
    WheelHit hit;
    wheel->GetGroundHit(hit);
    const float sideways = Mathf::Abs(hit.sidewaysSlip), forward = Mathf::Abs(hit.forwardSlip);
    if (sideways > kSkidSideways || forward > forwardLimit) {
      // On soft ground a speed of 40 adds 0.4, however small the slip is.
      const float extra = soft ? car.speed / 100 : forward;
      // Wheels spinning while the truck stands keep the loop playing but drain its volume, because
      // only a moving body lets it rise.
      if (moving) skid->volume = Mathf::Lerp(skid->volume, Mathf::Clamp(sideways + extra, 0.0f, car.maxSkidSoundVolume), dt * kSkidFollow);
      else skid->volume -= dt * kSkidFade;
      if (!skid->isPlaying()) skid->Play();
    } else {
      skid->volume -= dt * kSkidFade;
      // Stopping waits for the fade, so a short moment of grip between two slips does not cut the
      // sound.
      if (skid->volume < kSkidStop && skid->isPlaying()) skid->Stop();
    }
  }
}

AudioClipRef VehicleSounds::RandomClip(const std::vector<AudioClipRef>& clips) {
  // An empty list has no valid index to draw, so it yields a null clip.
  return clips.empty() ? nullptr : clips[size_t(Random::Range(0, int(clips.size())))];
}

void VehicleSounds::EngineStartSound(VdxCarControllerV2& car) {
  car.engineStartSound = VdxCreateAudioSource::NewAudioSource(car.object(), "Engine Start AudioSource", 5, 10, 1,
                                                              car.engineStartClip, false, true, true);
}

void VehicleSounds::GearShiftSound(VdxCarControllerV2& car) {
  // The field refers to the newest source only; an earlier one's life ends with its clip, not with
  // this assignment.
  car.gearShiftingSound = VdxCreateAudioSource::NewAudioSource(car.object(), "Gear Shifting AudioSource", 5, 5,
                                                               car.maxGearShiftingSoundVolume,
                                                               RandomClip(car.gearShiftingClips), false, true, true);
}

void VehicleSounds::CrashSound(VdxCarControllerV2& car) {
  // Returning here also leaves crashSound as it was.
  if (car.crashClips.empty()) return;
  car.crashSound = VdxCreateAudioSource::NewAudioSource(car.object(), "Crash Sound AudioSource", 5, 20,
                                                        car.maxCrashSoundVolume, RandomClip(car.crashClips), false,
                                                        true, true);
}

}  // namespace taiga
