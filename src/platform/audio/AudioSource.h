#pragma once

#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Api.h"

namespace taiga {

/// Plays a clip at its object: 2D (spatialBlend 0) or positioned in 3D (1), loudness falling with
/// distance from minDistance to maxDistance. Playing state and position are kept here and advance with
/// real time (pitch scales them; the time scale does not), so the logic behaves the same with or without
/// a sound device. Disabling the component stops it.
class AudioSource : public Component {
  TAIGA_COMPONENT(AudioSource)
 public:
  AudioClipRef clip;
  float volume = 1;          ///< 0..1
  float pitch = 1;           ///< playback speed factor; 0 holds the position
  bool loop = false;
  int priority = 128;        ///< 0 most important .. 256 least; low priority voices go first when short
  float spatialBlend = 0;    ///< 0 plain stereo .. 1 fully positioned
  float minDistance = 1;     ///< metres within which it plays at full volume
  float maxDistance = 500;   ///< metres beyond which it gets no quieter
  bool playOnAwake = false;  ///< starts when first enabled

  static void Reflect(TypeBuilder<AudioSource>& t);

  /// Plays `clip` from the start (restarts a playing one).
  void Play();
  void Stop();
  /// Plays a clip once over whatever this source plays, at volume × volumeScale; needs no `clip`.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
  /// The clip or a one-shot is playing.
  bool isPlaying() const { return playing_ || !oneShots_.empty(); }
  /// Seconds into the clip.
  float time() const { return float(position_); }
  void SetTime(float seconds);

  /// Makes sure the audio system runs, so playback advances.
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnDestroyed() override;

  /// Moves playback on by `seconds` of real time (the audio system calls this once a frame).
  void Advance(float seconds);

  // Device bookkeeping, for the audio system.
  struct OneShot {
    AudioClipRef clip;
    float volumeScale = 1;
    double position = 0;  ///< seconds into the one-shot
    unsigned voice = 0;   ///< device voice, 0 until started
  };
  std::vector<OneShot>& oneShots() { return oneShots_; }
  /// Play or SetTime since the device last looked; cleared by TakeRestart.
  bool TakeRestart() { return std::exchange(restart_, false); }
  unsigned voice = 0;  ///< device voice of the clip, 0 none

 private:
  bool playing_ = false;
  double position_ = 0;
  bool restart_ = false;
  std::vector<OneShot> oneShots_;
};

}  // namespace taiga
