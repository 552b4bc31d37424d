#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The title's play button: on the very first visit of a profile it leads to the steering choice
/// (and clears the profile's flag, saved at once), afterwards to the mode choice. On the button's own
/// object; the action is added to its click on the first frame.
class ChooseNextMenu : public Component {
  TAIGA_COMPONENT(ChooseNextMenu)
 public:
  Ref<SceneObject> chooseSteering;  ///< the steering choice panel
  Ref<SceneObject> chooseGameMode;  ///< the mode choice panel

  static void Reflect(TypeBuilder<ChooseNextMenu>& t);
  void OnFirstFrame() override;
};

}  // namespace taiga
