/*
 * Keeps playback as plain state: a flag, a position in seconds and a list of one-shots, all moved
 * on by Advance without asking a device. Play, Stop and SetTime raise restart_, which tells the
 * audio system that the device voice no longer matches position_.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"

namespace taiga {

TAIGA_REGISTER(AudioSource)

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  TAIGA_FIELDS(t, AudioSource, clip, volume, pitch, loop, priority, spatialBlend, minDistance, maxDistance,
               playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnCreated() { Engine::Current().System<AudioSystem>().Add(*this); }

void AudioSource::OnDestroyed() {
  if (AudioSystem* audio = Engine::Current().FindSystem<AudioSystem>()) audio->Remove(*this);
}

void AudioSource::OnEnabled() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  playing_ = clip != nullptr && clip->length() > 0;
  position_ = 0;
  restart_ = true;
}

void AudioSource::Stop() {
  playing_ = false;
  position_ = 0;
  oneShots_.clear();
  restart_ = true;
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  // An inactive source is not advanced, so a one-shot accepted here would linger and keep
  // isPlaying true.
  if (oneShot && oneShot->length() > 0 && isActiveAndEnabled()) oneShots_.push_back({oneShot, volumeScale});
}

void AudioSource::SetTime(float seconds) {
  float length = clip ? clip->length() : 0.0f;
  position_ = std::clamp(double(seconds), 0.0, double(length));
  restart_ = true;
}

// A looping clip wraps; a clip that runs out stops and rewinds, as does each one-shot.
void AudioSource::Advance(float seconds) {
  // Negative pitch counts as 0, so the position never runs backwards.
  const double step = double(seconds) * std::max(0.0f, pitch);
  if (playing_ && clip) {
    const double length = clip->length();
    position_ += step;
    if (position_ >= length) {
      // The overshoot is kept: in a 1 s loop, 0.9 plus a step of 0.3 lands on 0.2.
      if (loop && length > 0) position_ = std::fmod(position_, length);
      else playing_ = false, position_ = 0;
    }
  }
  for (OneShot& s : oneShots_) s.position += step;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.position >= s.clip->length(); });
}

}  // namespace taiga
