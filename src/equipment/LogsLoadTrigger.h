#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Api.h"

namespace taiga {

/// Trigger volume of a load space that gives the thud of a cargo piece landing in it: on its first frame
/// it adds its own audio source, and every cargo piece entering plays `fallSound` once at volume 0.1.
class LogsLoadTrigger : public Component {
  TAIGA_COMPONENT(LogsLoadTrigger)
 public:
  AudioClipRef fallSound;     ///< the landing clip
  Ref<AudioSource> source;    ///< made on the first frame

  static constexpr float kVolume = 0.1f;

  static void Reflect(TypeBuilder<LogsLoadTrigger>& t);
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  /// Landings heard so far (for the run report and tests).
  int landings() const { return landings_; }

 private:
  int landings_ = 0;
};

}  // namespace taiga
