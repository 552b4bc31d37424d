#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The switch between a crane truck's two control panels, for the in-level buttons: ShowCrane shows the
/// crane panel (joysticks and levers) and hides the driving panel, ShowDrive the other way round. While the
/// crane panel is shown the player's truck is parked (its driving controls off, handbrake held).
class CranePanelSwitch : public Component {
  TAIGA_COMPONENT(CranePanelSwitch)
 public:
  Ref<SceneObject> cranePanel;  ///< joysticks, levers, crane buttons
  Ref<SceneObject> drivePanel;  ///< pedals, steering, dashboard switches

  static void Reflect(TypeBuilder<CranePanelSwitch>& t);
  void ShowCrane() { Show(true); }
  void ShowDrive() { Show(false); }
  /// Crane panel shown when `crane`, else the driving panel.
  void Show(bool crane);
};

}  // namespace taiga
