#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The ears of the scene, usually on the camera: positioned sources are heard from here. With several
/// enabled listeners the first one found is used. The global volume lives here too.
class AudioListener : public Component {
  TAIGA_COMPONENT(AudioListener)
 public:
  /// Volume of everything heard, 0..1 (the pause screen sets 0).
  static void SetVolume(float volume);
  static float volume();
};

}  // namespace taiga
