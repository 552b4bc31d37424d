#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Animation-event entry points of the cab: start and stop the looping hydraulic sound.
class PlayerAnimSounds : public Component {
  TAIGA_COMPONENT(PlayerAnimSounds)
 public:
  static void Reflect(TypeBuilder<PlayerAnimSounds>& t);
  /// Stops the sound manager's clip and plays "hydraulic" looped.
  void PlayTowSound();
  void StopTowSound();
};

}  // namespace taiga
