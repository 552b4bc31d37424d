#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Keeps the mission text out of the way: once the text panel (`body`) has been on show for
/// `showSeconds` of game time it folds into a small tab (`tab`); the tab's click unfolds it again for
/// another `showSeconds`, and a click on the unfolded panel folds it at once. The mission controller
/// shows the panel; this component only folds and unfolds it.
class MissionTextPanel : public Component {
  TAIGA_COMPONENT(MissionTextPanel)
 public:
  Ref<SceneObject> body;  ///< the panel with the mission text
  Ref<SceneObject> tab;   ///< the folded tab
  float showSeconds = 6;  ///< seconds of game time the unfolded text stays

  static void Reflect(TypeBuilder<MissionTextPanel>& t);
  void OnFrame() override;

  /// Folds the text into the tab.
  void Collapse();
  /// Unfolds the text for another `showSeconds`.
  void Expand();
  /// Folds or unfolds.
  void Toggle();
  /// Seconds the unfolded text has been on show.
  float shownFor() const { return shownFor_; }

 private:
  float shownFor_ = 0;
};

}  // namespace taiga
