/*
 * Plays named clips on a general source and two fixed sounds on sources of their own. The clip
 * table and the live manager are static, so they are shared by all managers and filled in
 * OnFirstFrame; until one has run, PlaySound stays silent.
 */
#include "progression/level/AudioManager.h"

namespace taiga {

TAIGA_REGISTER(AudioManager)

void AudioManager::Reflect(TypeBuilder<AudioManager>& t) {
  TAIGA_FIELDS(t, AudioManager, source, clips, sawSource, logFallSource)
      .Method("PlaySound", &AudioManager::PlaySound)
      .Method("StopSoundClip", &AudioManager::StopSoundClip)
      .Method("PlaySawClip", &AudioManager::PlaySawClip)
      .Method("PlayLogFallClip", &AudioManager::PlayLogFallClip);
}

void AudioManager::OnFirstFrame() {
  instance = this;
  for (const AudioClipRef& clip : clips)
    if (clip && !sounds.count(clip->name)) sounds[clip->name] = clip;
}

// Uses find, not the index operator, so an unknown name adds no empty entry that would block a
// later registration. It also overwrites the shared currentClip, with none on a miss.
AudioClipRef AudioManager::Lookup(const std::string& sound) {
  auto it = sounds.find(sound);
  currentClip = it == sounds.end() ? nullptr : it->second;
  return currentClip;
}

// The busy test looks at this manager's source, while the sound goes to the source of the live
// instance.
void AudioManager::PlaySound(const std::string& sound) {
  if (source && source->isPlaying()) return;
  AudioSource* target = instance ? instance->source.get() : nullptr;
  if (!target) return;
  target->volume = 1;
  if (AudioClipRef clip = Lookup(sound)) target->PlayOneShot(clip);
}

void AudioManager::PlaySoundClip(const std::string& sound, bool loop) {
  if (!source) return;
  source->loop = loop;
  source->clip = Lookup(sound);
  source->Play();
}

void AudioManager::StopSoundClip() {
  if (!source) return;
  source->loop = false;
  source->Stop();
}

void AudioManager::PlaySawClip() {
  if (sawSource) sawSource->Play();
}

void AudioManager::PlayLogFallClip() {
  if (logFallSource) logFallSource->Play();
}

}  // namespace taiga
