#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Api.h"

namespace taiga {

/// Plays the game's non-vehicle sound effects by name ("win", "fail", "hydraulic"), the saw and the
/// log fall. Clips are registered by asset name in a process-wide table when a manager starts; a name
/// keeps the first clip registered under it for the whole process.
class AudioManager : public Component {
  TAIGA_COMPONENT(AudioManager)
 public:
  Ref<AudioSource> source;            ///< the general source for named clips
  std::vector<AudioClipRef> clips;    ///< the clips offered, known by their asset names
  /// The manager that started last.
  static inline Ref<AudioManager> instance;
  Ref<AudioSource> sawSource;         ///< plays the saw sound (clip set in content)
  Ref<AudioSource> logFallSource;     ///< plays the falling-log sound (clip set in content)
  /// Name -> clip, for the whole process.
  static inline std::map<std::string, AudioClipRef> sounds;
  /// The clip looked up last (none when the name was not registered).
  static inline AudioClipRef currentClip;

  static void Reflect(TypeBuilder<AudioManager>& t);
  void OnFirstFrame() override;

  /// A one-shot effect on the live manager's general source, at full volume; ignored while this
  /// manager's source is playing.
  void PlaySound(const std::string& sound);
  /// Makes the named clip the general source's clip and plays it from the start.
  void PlaySoundClip(const std::string& sound, bool loop);
  /// Stops the general source and switches its looping off.
  void StopSoundClip();
  /// Plays the saw source from the start.
  void PlaySawClip();
  /// Plays the log-fall source from the start.
  void PlayLogFallClip();

 private:
  static AudioClipRef Lookup(const std::string& sound);
};

}  // namespace taiga
