/*
 * Checks how AudioManager files its clips by name in a table shared by the whole process, and how
 * it plays them through one AudioSource as one-shots or as a loop. Each test begins with that
 * table and the shared instance cleared and a manager that has already run one frame, then calls
 * the manager directly and reads back the source and currentClip.
 */
#include "platform/audio/ClipSynth.h"
#include "progression/level/AudioManager.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

// Builds a silent clip of 1000 samples per second, so 0.5 s gives 500 samples.
AudioClipRef Clip(const std::string& name, float seconds) {
  return std::make_shared<AudioClip>(name, 1, 1000, std::vector<int16_t>(size_t(seconds * 1000), 0));
}

class AudioManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // These statics outlive a test's engine. Since the first clip of a name wins, a leftover entry
    // would shut out the clips set below.
    AudioManager::sounds.clear();
    AudioManager::instance.Reset();
    SceneObject* o = engine().CreateObject("Sounds");
    manager_ = o->AddComponent<AudioManager>();
    manager_->source = o->AddComponent<AudioSource>();
    // Two clips are named "fail" on purpose; their lengths differ, but the test tells them apart
    // by pointer.
    manager_->clips = {ClipSynth::Make("win"), ClipSynth::Make("hydraulic"), Clip("fail", 0.5f), Clip("fail", 2)};
    // The source and clips are assigned after AddComponent, so the table can only be filled from
    // them during this frame.
    Frames(1);
  }
  void TearDown() override {
    AudioManager::sounds.clear();
    AudioManager::instance.Reset();
    // SetUp does not clear currentClip, so the last clip played is let go here.
    AudioManager::currentClip.reset();
    EngineFixture::TearDown();
  }
  AudioManager* manager_ = nullptr;
};

TEST_F(AudioManagerTest, FirstClipOfANameWinsForTheWholeProcess) {
  EXPECT_EQ(AudioManager::instance.get(), manager_);
  EXPECT_EQ(AudioManager::sounds.at("fail"), manager_->clips[2]);
  SceneObject* later = engine().CreateObject("LaterSounds");
  auto* second = later->AddComponent<AudioManager>();
  second->clips = {Clip("win", 3)};
  Frames(1);
  // The instance moves to the newest manager although the names keep their first clips.
  EXPECT_EQ(AudioManager::instance.get(), second);
  EXPECT_EQ(AudioManager::sounds.at("win"), manager_->clips[0]);
}

TEST_F(AudioManagerTest, OneShotsWaitWhileTheLoopPlays) {
  manager_->PlaySoundClip("hydraulic", true);
  ASSERT_TRUE(manager_->source->isPlaying());
  manager_->PlaySound("win");
  EXPECT_TRUE(manager_->source->oneShots().empty());  // ignored while the loop plays
  Frames(120);
  EXPECT_TRUE(manager_->source->isPlaying());  // looping until stopped
  manager_->StopSoundClip();
  EXPECT_FALSE(manager_->source->loop);
  manager_->PlaySound("win");
  EXPECT_EQ(manager_->source->oneShots().size(), 1u);
  EXPECT_EQ(AudioManager::currentClip, AudioManager::sounds.at("win"));
}

TEST_F(AudioManagerTest, UnknownNameLeavesNoClip) {
  manager_->PlaySound("nothing");
  EXPECT_EQ(AudioManager::currentClip, nullptr);
  EXPECT_FALSE(manager_->source->isPlaying());
  manager_->PlaySoundClip("nothing", false);
  EXPECT_EQ(manager_->source->clip, nullptr);
}

}  // namespace
}  // namespace taiga::test
