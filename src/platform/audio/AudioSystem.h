#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"
#include "platform/engine/JsonFwd.h"
#include "platform/engine/Ref.h"

namespace taiga {

class AudioSource;
class Engine;

/// Drives every audio source: at the start of a frame it moves their playback on by the real frame
/// time; at the end of the frame it hands what the logic asked for (play, stop, volume, pitch, place) to
/// the sound device. Headless runs open no device; without one the game is silent and otherwise the same.
/// Clips are found by name, once per engine: content/sounds/NAME.wav, else a synthesized one.
class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  int order() const override { return SystemOrder::kAudio; }
  void BeginFrame() override;
  void EndFrame() override;

  /// The clip of this asset name, or nullptr (with a warning) when there is neither a file nor a
  /// synthesized sound of that name.
  AudioClipRef Clip(const std::string& name);
  /// Volume of everything, 0..1.
  void SetGlobalVolume(float volume);
  float globalVolume() const { return globalVolume_; }
  /// The player's volume setting, 0..1; multiplies the global volume (which the game's pause mutes).
  void SetMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  bool hasDevice() const { return device_.isOpen(); }
  /// Sources join when created and leave when destroyed, so a frame walks them without a search.
  void Add(AudioSource& source) { sources_.push_back(&source); }
  void Remove(AudioSource& source) { std::erase(sources_, &source); }
  /// The run report's "audio" section: device, global volume, the sources playing now.
  Json Report() const;

 private:
  struct Voice {
    Ref<AudioSource> owner;
    bool oneShot = false;
  };
  void SyncSource(AudioSource& source);
  void SyncListener();
  void ReapVoices();
  VoiceSettings SettingsFor(const AudioSource& source, float volumeScale) const;

  Engine& engine_;
  AudioDevice device_;
  float globalVolume_ = 1;
  float masterVolume_ = 1;  ///< the player's setting, 0..1
  std::map<std::string, AudioClipRef> clips_;
  std::map<unsigned, Voice> voices_;
  std::vector<AudioSource*> sources_;  ///< live sources, in creation order
};

}  // namespace taiga
