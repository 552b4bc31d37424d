/*
 * Checks the truck's audio: which looping sources exist, how their volume and pitch follow the
 * car's state, and how one-shot sounds come and go. The fixture gives the car synthesized clips
 * and calls its first frame by hand, so the loops are there before a test body starts. The tests
 * then set car fields, call VehicleSounds functions directly and read the resulting sources. Only
 * the one-shot test lets engine time pass.
 */
#include <gtest/gtest.h>

#include "platform/audio/ClipSynth.h"
#include "vehicle/TruckFixture.h"
#include "vehicle/VehicleSounds.h"

namespace taiga {
namespace {

class Sounds : public TruckFixture {
 protected:
  Sounds() {
    // The clips must be in place before OnFirstFrame builds the loops: the skid source is expected
    // to hold asphaltSkidClip straight afterwards.
    car->engineClipOn = ClipSynth::Make("engine_on");
    car->engineClipOff = ClipSynth::Make("engine_off");
    car->windClip = ClipSynth::Make("wind");
    car->brakeClip = ClipSynth::Make("brake");
    car->asphaltSkidClip = ClipSynth::Make("skid_asphalt");
    car->engineStartClip = ClipSynth::Make("engine_start");
    car->crashClips = {ClipSynth::Make("crash")};
    car->runEngineAtAwake = false;
    car->OnFirstFrame();  // creates "All Audio Sources" and the loops
  }
  // Returns null when no child has that name, so a test can report the missing source by name
  // before using it.
  AudioSource* Child(const std::string& name) const {
    Transform* t = car->allAudioSources->transform().Find(name);
    return t ? t->object().GetComponent<AudioSource>() : nullptr;
  }
};

TEST_F(Sounds, LoopsAreCreatedSilentUnderAllAudioSources) {
  struct Case {
    const char* name;
    // The member pointer lets one table check that the child found by name and the car's own field
    // are the same source.
    Ref<AudioSource> VdxCarControllerV2::*field;
    float minDistance, maxDistance;
    bool playing;
  } cases[] = {
      {"Engine Sound On AudioSource", &VdxCarControllerV2::engineSoundOn, 5, 100, true},
      {"Engine Sound Off AudioSource", &VdxCarControllerV2::engineSoundOff, 5, 100, true},
      {"Wind Sound AudioSource", &VdxCarControllerV2::windSound, 5, 10, true},
      {"Brake Sound AudioSource", &VdxCarControllerV2::brakeSound, 5, 10, true},
      {"Skid Sound AudioSource", &VdxCarControllerV2::skidSound, 5, 50, false},
  };
  for (const Case& c : cases) {
    AudioSource* source = Child(c.name);
    ASSERT_NE(source, nullptr) << c.name;
    EXPECT_EQ(source, (car->*c.field).get()) << c.name;
    EXPECT_EQ(source->volume, 0) << c.name;
    EXPECT_TRUE(source->loop) << c.name;
    EXPECT_EQ(source->spatialBlend, 1) << c.name;
    EXPECT_EQ(source->minDistance, c.minDistance) << c.name;
    EXPECT_EQ(source->maxDistance, c.maxDistance) << c.name;
    EXPECT_EQ(source->isPlaying(), c.playing) << c.name;
  }
  EXPECT_EQ(car->skidSound->clip, car->asphaltSkidClip);
}

TEST_F(Sounds, EngineLoopsCrossfadeWithTheThrottle) {
  // The rows fit throttle clamped to 0.05..0.85 for the on loop, and 1 - throttle clamped to
  // 0.05..0.5 for the off loop: at 0.6 that is 0.6 and 0.4, at 0.3 the off loop stays at 0.5.
  struct Case {
    float throttle, on, off;
  } cases[] = {{0, 0.05f, 0.5f}, {0.3f, 0.3f, 0.5f}, {0.6f, 0.6f, 0.4f}, {1, 0.85f, 0.05f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(VehicleSounds::EngineOnVolume(*car, c.throttle), c.on, 1e-6f) << c.throttle;
    EXPECT_NEAR(VehicleSounds::EngineOffVolume(*car, c.throttle), c.off, 1e-6f) << c.throttle;
  }
}

TEST_F(Sounds, EnginePitchFollowsRpmAndFallsToZeroWithTheEngineOff) {
  car->engineRunning = true;
  car->engineRPM = car->maxEngineRPM / 2;
  car->gasInput = 1;
  for (int i = 0; i < 20; ++i) VehicleSounds::ApplyEngineSound(*car, 0);  // lerp factor 1 per 0.02 s step
  EXPECT_NEAR(car->engineSoundOn->pitch, 1.25f, 1e-4f);
  // Full gas ends on the last crossfade row, 0.85 on and 0.05 off.
  EXPECT_NEAR(car->engineSoundOn->volume, 0.85f, 1e-4f);
  EXPECT_NEAR(car->engineSoundOff->volume, 0.05f, 1e-4f);
  car->engineRunning = false;
  VehicleSounds::ApplyEngineSound(*car, 0);
  EXPECT_EQ(car->engineSoundOn->pitch, 0);
  EXPECT_EQ(car->engineSoundOff->pitch, 0);
}

TEST_F(Sounds, OneShotsPlayAndAreDestroyedWhenTheirClipEnds) {
  VehicleSounds::EngineStartSound(*car);
  VehicleSounds::CrashSound(*car);
  ASSERT_TRUE(car->engineStartSound && car->crashSound);
  EXPECT_TRUE(car->engineStartSound->isPlaying());
  EXPECT_FALSE(car->crashSound->loop);
  EXPECT_EQ(car->crashSound->maxDistance, 20);
  EXPECT_EQ(&car->crashSound->transform().parent()->object(), car->allAudioSources.get());
  // Waiting out the longer clip, plus a margin, means both one-shots must be over; their
  // references then read as empty.
  const float longest = std::max(car->engineStartClip->length(), car->crashClips[0]->length());
  Run(longest + 0.1f);
  EXPECT_FALSE(car->engineStartSound);
  EXPECT_FALSE(car->crashSound);
  EXPECT_TRUE(car->engineSoundOn) << "the loops stay";
}

TEST_F(Sounds, WindGrowsWithSpeed) {
  // Half the top speed must give half the maximum volume, while the pitch is only held to a range.
  car->speed = car->maxspeed / 2;
  VehicleSounds::Sounds(*car);
  EXPECT_NEAR(car->windSound->volume, car->maxWindSoundVolume / 2, 1e-6f);
  EXPECT_GE(car->windSound->pitch, 0.9f);
  EXPECT_LE(car->windSound->pitch, 1.1f);
}

}  // namespace
}  // namespace taiga
