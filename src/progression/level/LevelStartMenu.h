#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The placeholder "menu" scene's buttons: start a Story or Career level (the button's argument is the
/// level number) as the real menu will, then load the "game" scene at the end of the frame.
class LevelStartMenu : public Component {
  TAIGA_COMPONENT(LevelStartMenu)
 public:
  static void Reflect(TypeBuilder<LevelStartMenu>& t);
  /// Starts Story level `level`.
  void StartStory(int level);
  /// Starts Career level `level` (with the first owned truck when none is current).
  void StartCareer(int level);
};

}  // namespace taiga
