/*
 * Checks sound playback, clip lookup and WAV decoding by stepping an engine through frames of
 * fixed length and reading back each source's state. The AudioState tests build a speaker with a
 * short silent clip, start it, advance a known number of 10 ms frames and compare the reported
 * position with plain arithmetic. Sound files are built in memory by one helper, which serves both
 * the decoder tests and the test that puts a file in the content folder. The last test makes an
 * engine that is not headless and expects the same timing from it. Time scale, listener volume and
 * log quietness are set through static calls, so they are not tied to one source.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynth.h"
#include "platform/engine/SceneLoader.h"
#include "support/EngineFixture.h"

namespace taiga::test {

namespace {

// A RIFF WAVE file of 16-bit mono samples.
std::vector<uint8_t> Wav(int rate, const std::vector<int16_t>& samples, int channels = 1) {
  // The samples are taken as already interleaved, so a stereo caller passes left and right values
  // in turn. Sizes come from the sample count and not the frame count: four samples make 8 data
  // bytes whether there are one or two channels. The bytes are written low byte first by shifting,
  // so the result does not depend on the machine's byte order.
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
  // Copies exactly four characters and leaves out the terminating zero, so the argument must have
  // at least four.
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  uint32_t data = uint32_t(samples.size() * 2);
  tag("RIFF"); u32(36 + data); tag("WAVE");
  // The byte rate is frames per second times two bytes times the channels, for example 44100 * 2 *
  // 2 = 176400 for stereo.
  tag("fmt "); u32(16); u16(1); u16(uint16_t(channels)); u32(uint32_t(rate)); u32(uint32_t(rate * 2 * channels));
  u16(uint16_t(2 * channels)); u16(16);
  tag("data"); u32(data);
  for (int16_t s : samples) u16(uint16_t(s));
  return b;
}

// Half a second of silence at 100 samples per second.
AudioClipRef HalfSecond() { return std::make_shared<AudioClip>("half", 1, 100, std::vector<int16_t>(50)); }

}  // namespace

class AudioState : public EngineFixture {
 protected:
  // Each call makes a new object with its own source. The clip lasts 50 / 100 = 0.5 s, the length
  // that the expected positions below are worked out from.
  AudioSource* Source() {
    auto* s = engine().CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = HalfSecond();
    return s;
  }
  // Adding a half before the cut to int rounds to the nearest whole frame. Without it a product
  // that lands just under 30 would run 29 frames and miss the expected position by 10 ms.
  void Seconds(float s) { Frames(int(s * 100 + 0.5f), 0.01f); }
};

// With a 0.5 s clip, a loop after 0.7 s stands at 0.7 - 0.5 = 0.2 s, and pitch 2 covers 0.4 s of
// clip in 0.2 s. A clip that ran out reports position 0, while pitch 0 stays at 0 yet still counts
// as playing.
TEST_F(AudioState, PlayingStateAndPositionFollowRealTime) {
  struct Case {
    const char* name;
    bool loop;
    float pitch, after;
    bool playing;
    float time;
  } cases[] = {
      {"midway", false, 1, 0.3f, true, 0.3f},
      {"ran out", false, 1, 0.6f, false, 0.0f},
      {"looped", true, 1, 0.7f, true, 0.2f},
      {"double pitch", false, 2, 0.2f, true, 0.4f},
      {"held at pitch 0", false, 0, 2.0f, true, 0.0f},
  };
  for (const Case& c : cases) {
    AudioSource* s = Source();
    s->loop = c.loop;
    s->pitch = c.pitch;
    s->Play();
    Seconds(c.after);
    EXPECT_EQ(s->isPlaying(), c.playing) << c.name;
    EXPECT_NEAR(s->time(), c.time, 1e-3) << c.name;
    // Takes this speaker out of play before the next case adds another one to the same engine.
    s->object().SetActive(false);
  }
}

TEST_F(AudioState, PauseDoesNotHoldSoundsButDisablingStopsThem) {
  AudioSource* s = Source();
  s->Play();
  // Scaled time stands still from here on, so the 0.2 s of progress expected below can only come
  // from unscaled time.
  Time::SetTimeScale(0);
  Seconds(0.2f);
  EXPECT_NEAR(s->time(), 0.2f, 1e-3);
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  // The scale is set through a static call, so the test puts it back to 1 itself.
  Time::SetTimeScale(1);
}

TEST_F(AudioState, OneShotPlaysOverTheClipUntilItsLengthPasses) {
  AudioSource* s = Source();
  // With the clip removed, isPlaying can only be true because of the one-shot. It is still heard
  // at 0.4 s and over at 0.6 s, past its 0.5 s length.
  s->clip = nullptr;
  s->PlayOneShot(HalfSecond());
  EXPECT_TRUE(s->isPlaying());
  Seconds(0.4f);
  EXPECT_TRUE(s->isPlaying());
  Seconds(0.2f);
  EXPECT_FALSE(s->isPlaying());
  s->Play();  // without a clip there is nothing to play
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioState, ContentSoundsReplaceSynthesizedOnesByName) {
  std::filesystem::create_directories(contentDir_ / "sounds");
  // 4000 samples at 8000 per second give the 0.5 s expected below, a length that tells this file
  // from the synthesized horn, which lasts one second.
  auto bytes = Wav(8000, std::vector<int16_t>(4000, 1000));
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the first lookup of the clip.
  std::ofstream(contentDir_ / "sounds/horn.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                          std::streamsize(bytes.size()));
  AudioSystem& audio = engine().System<AudioSystem>();
  EXPECT_FLOAT_EQ(audio.Clip("horn")->length(), 0.5f);
  // No file was written for this name, so the lookup falls back to the synthesized sound,
  // recognised by its sample rate.
  EXPECT_EQ(audio.Clip("win")->frequency(), ClipSynth::kFrequency);
  EXPECT_EQ(audio.Clip("no such sound"), nullptr);
  // Compares pointers: a second lookup must hand out the same clip object, not decode the file
  // again into a new one.
  EXPECT_EQ(audio.Clip("horn"), audio.Clip("horn"));
}

TEST_F(AudioState, SceneContentNamesClips) {
  WriteContent("scenes/speaker.json", R"({"objects": [{"name": "Horn", "components": [
      {"type": "AudioSource", "clip": "horn", "loop": true, "spatialBlend": 1, "minDistance": 5}]}]})");
  ASSERT_TRUE(engine().LoadSceneNow("speaker"));
  auto* s = engine().Find("Horn")->GetComponent<AudioSource>();
  ASSERT_NE(s->clip, nullptr);
  EXPECT_EQ(s->clip->name, "horn");
  // An unknown clip name has to fail at validation, before any scene is built from the file.
  WriteContent("scenes/bad.json", R"({"objects": [{"name": "X", "components": [
      {"type": "AudioSource", "clip": "nonexistent"}]}]})");
  SceneLoader loader(engine());
  EXPECT_FALSE(loader.ValidateFile((contentDir_ / "scenes/bad.json").string(), false));
}

TEST_F(AudioState, GlobalVolumeIsClamped) {
  AudioListener::SetVolume(0);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  AudioListener::SetVolume(3);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST(AudioClipFiles, WavDecodesAndBadFilesAreRefused) {
  std::string error;
  auto mono = AudioClip::FromWav(Wav(22050, {0, 100, -100, 32767}), "m", error);
  ASSERT_NE(mono, nullptr) << error;
  EXPECT_EQ(mono->frameCount(), 4);
  EXPECT_EQ(mono->samples()[3], 32767);
  // The same four samples now form two frames, since a frame holds one sample for each channel.
  auto stereo = AudioClip::FromWav(Wav(44100, {1, 2, 3, 4}, 2), "s", error);
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->frameCount(), 2);

  auto truncated = Wav(22050, std::vector<int16_t>(100));
  // The header takes 44 bytes, so 16 bytes of data remain, which is 8 mono frames. The decoder
  // keeps what is there instead of refusing the file or reading to the claimed length.
  truncated.resize(60);  // the data chunk claims 200 bytes
  auto cut = AudioClip::FromWav(truncated, "t", error);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->frameCount(), 8);
  // Three kinds of refusal: no bytes at all, 64 bytes without any valid tag, and a well-formed
  // file whose sample rate is zero.
  for (const std::vector<uint8_t>& junk : {std::vector<uint8_t>{}, std::vector<uint8_t>(64, 7), Wav(0, {1})})
    EXPECT_EQ(AudioClip::FromWav(junk, "j", error), nullptr);
  // The front of the buffer stays a valid WAV file, so its size, one byte over the limit, is the
  // only reason to refuse it. The message is checked to make sure of that.
  std::vector<uint8_t> huge = Wav(22050, {1});
  huge.resize(AudioClip::kMaxFileBytes + 1);
  EXPECT_EQ(AudioClip::FromWav(huge, "h", error), nullptr);
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST(AudioClipFiles, StockSoundsAreRepeatableAndLoopsLastASecond) {
  for (const std::string& name : ClipSynth::names()) {
    // Two separate syntheses must agree sample by sample, so any random element in a sound has to
    // start from the same state each time.
    auto a = ClipSynth::Make(name), b = ClipSynth::Make(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->samples(), b->samples()) << name;
    EXPECT_GT(a->length(), 0.1f) << name;
  }
  for (const char* loop : {"engine_on", "engine_off", "horn", "skid_asphalt", "hydraulic", "saw", "wind"})
    EXPECT_FLOAT_EQ(ClipSynth::Make(loop)->length(), 1.0f) << loop;
  EXPECT_EQ(ClipSynth::Make("trumpet"), nullptr);
}

TEST(AudioDeviceRun, NullDeviceBehavesLikeHeadless) {
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  // The driver choice is placed in the environment before the engine is made, because OpenAL Soft
  // reads it when it sets itself up.
  Log::SetQuiet(true);
  EngineConfig config;  // not headless: opens the (null) device
  Engine engine(config);
  AudioSystem& audio = engine.System<AudioSystem>();
  SceneObject* o = engine.CreateObject("Speaker");
  o->AddComponent<AudioListener>();
  auto* s = o->AddComponent<AudioSource>();
  s->clip = audio.Clip("horn");
  s->spatialBlend = 1;
  s->Play();
  s->PlayOneShot(audio.Clip("gear"));
  // 30 frames of 0.01 s put the clip at 0.3 s, the same arithmetic as in the tests above.
  for (int i = 0; i < 30; ++i) engine.RunFrame(0.01f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 1e-3);
  // A clip and a one-shot were both started on this source. The source reads as not playing only
  // when neither is left.
  s->Stop();
  engine.RunFrame(0.01f);
  EXPECT_FALSE(s->isPlaying());
  Log::SetQuiet(false);
}

}  // namespace taiga::test
