/*
 * Matches the playback state of the sources to device voices once a frame. BeginFrame advances the
 * sources; EndFrame frees voices that are done, brings each active source's voices up to date and
 * then places the listener. voices_ records the owner of each voice handed out, so a voice can be
 * returned even after its source has gone.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RunReport.h"

namespace taiga {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  if (!engine.config().headless) device_.Open();
  RunReport::SetSection("audio", [this] { return Report(); });
}

// What is sounding at the end of the run: the same headless and with a device.
Json AudioSystem::Report() const {
  Json playing = Json::array();
  for (AudioSource* s : engine_.FindObjectsOfType<AudioSource>())
    if (s->isPlaying()) playing.push_back(s->transform().path() + (s->clip ? " " + s->clip->name : ""));
  return {{"device", device_.isOpen()}, {"globalVolume", globalVolume_}, {"playing", playing}};
}

AudioSystem::~AudioSystem() {
  // The section's callback holds `this`, so it must go before the object does. The voices are
  // freed here while device_ still exists, ahead of its destructor deleting their buffers.
  RunReport::RemoveSection("audio");
  for (auto& [voice, v] : voices_) device_.FreeVoice(voice);
}

AudioClipRef AudioSystem::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  AudioClipRef clip;
  const std::string base = engine_.config().contentDir + "/sounds/" + name;
  if (std::filesystem::exists(base + ".wav")) clip = AudioClip::Load(base + ".wav", name);
  if (!clip && std::filesystem::exists(base + ".ogg"))
    Log::Warning("sound " + base + ".ogg: OGG is not read, give the sound as WAV");
  if (!clip) clip = ClipSynth::Make(name);
  if (!clip) Log::Warning("no sound '" + name + "'");
  // A miss is stored as null too, so an unknown name searches the disk and warns only once.
  return clips_[name] = clip;
}

void AudioSystem::SetGlobalVolume(float volume) {
  globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // The two volumes multiply: 0.5 global and 0.8 master give a gain of 0.4.
  device_.SetMasterGain(globalVolume_ * masterVolume_);
}

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  device_.SetMasterGain(globalVolume_ * masterVolume_);
}

void AudioSystem::BeginFrame() {
  const float dt = Time::unscaledDeltaTime();
  for (size_t i = 0; i < sources_.size(); ++i)
    if (AudioSource* s = sources_[i]; !s->isDestroyRequested() && s->isActiveAndEnabled()) s->Advance(dt);
}

void AudioSystem::EndFrame() {
  if (!device_.isOpen()) return;
  // Reaping first makes the freed voices available to the sources synced below.
  ReapVoices();
  for (size_t i = 0; i < sources_.size(); ++i)
    if (AudioSource* s = sources_[i]; !s->isDestroyRequested() && s->isActiveAndEnabled()) SyncSource(*s);
  SyncListener();
}

VoiceSettings AudioSystem::SettingsFor(const AudioSource& s, float volumeScale) const {
  VoiceSettings v;
  // The blend is a switch at one half, not a mix: 0.49 plays flat, 0.5 is positioned.
  v.positioned = s.spatialBlend >= 0.5f;
  v.position = s.transform().position();
  v.gain = s.volume * volumeScale;
  v.pitch = s.pitch;
  v.minDistance = s.minDistance;
  v.maxDistance = s.maxDistance;
  v.loop = s.loop;
  return v;
}

// Voices whose source is gone, disabled or silent are stopped and handed back.
void AudioSystem::ReapVoices() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    AudioSource* owner = it->second.owner.get();
    // A one-shot voice lasts while the device plays it; a clip voice lasts while its source is
    // playing and still names it.
    bool keep = owner && owner->isActiveAndEnabled() &&
                (it->second.oneShot ? device_.IsPlaying(it->first) : owner->isPlaying() && owner->voice == it->first);
    if (keep) { ++it; continue; }
    // Clears the id so that the source does not go on using a freed voice.
    if (owner && owner->voice == it->first) owner->voice = 0;
    device_.FreeVoice(it->first);
    it = voices_.erase(it);
  }
}

void AudioSystem::SyncSource(AudioSource& s) {
  const bool restart = s.TakeRestart();
  if (restart && s.voice) device_.Stop(s.voice);
  bool playing = s.isPlaying() && s.clip && s.time() < s.clip->length();
  if (playing && !s.voice) {
    s.voice = device_.NewVoice();
    if (s.voice) voices_[s.voice] = {&s, false};
  }
  if (s.voice) {
    // Settings are sent every frame to follow volume and movement, while Start waits for a
    // restart, as it would otherwise jump the sound each frame.
    device_.Configure(s.voice, SettingsFor(s, 1.0f));
    if (restart && playing) device_.Start(s.voice, s.clip, s.time());
  }
  for (AudioSource::OneShot& shot : s.oneShots()) {
    // A shot that got no voice is tried again next frame, from the position it has reached by
    // then.
    if (shot.voice) continue;
    shot.voice = device_.NewVoice();
    if (!shot.voice) continue;
    voices_[shot.voice] = {&s, true};
    VoiceSettings v = SettingsFor(s, shot.volumeScale);
    // A looping source must not loop its one-shots, or the device would never finish them and
    // ReapVoices would keep the voice.
    v.loop = false;
    device_.Configure(shot.voice, v);
    device_.Start(shot.voice, shot.clip, float(shot.position));
  }
}

void AudioSystem::SyncListener() {
  AudioListener* listener = engine_.FindObjectOfType<AudioListener>();
  if (!listener) return;
  Transform& t = listener->transform();
  device_.SetListener(t.position(), t.forward(), t.up());
}

}  // namespace taiga
