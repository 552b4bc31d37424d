#pragma once

#include <string>

#include "platform/audio/AudioSource.h"

namespace taiga {

class SceneObject;

/// Builds the vehicles' 3D sound sources: a child object carrying one positioned audio source, kept under
/// the vehicle's "All Audio Sources" child when it has one.
class VdxCreateAudioSource {
 public:
  /// A new object `audioName` at `go`'s pose with an audio source (priority 128, full 3D blend, distances
  /// in metres, volume 0..1). Plays at once with `playNow`; with `destroyAfterFinished` the object is
  /// destroyed after the clip's length in game time (at the end of this frame without a clip). The
  /// returned source belongs to `go`'s hierarchy.
  static AudioSource* NewAudioSource(SceneObject& go, const std::string& audioName, float minDistance,
                                     float maxDistance, float volume, const AudioClipRef& audioClip, bool loop,
                                     bool playNow, bool destroyAfterFinished);
};

}  // namespace taiga
