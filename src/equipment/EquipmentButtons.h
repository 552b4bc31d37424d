#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class VdxCarControllerV2;

/// Shows the in-level buttons of work equipment only while the driven truck carries that equipment: the
/// crane button for a truck with a crane or harvester head, the tow buttons for a truck with a tow
/// controller. Checked every frame, changed only when the driven truck changes. On the driving interface.
class EquipmentButtons : public Component {
  TAIGA_COMPONENT(EquipmentButtons)
 public:
  Ref<SceneObject> craneButton;              ///< the switch to the crane panel
  std::vector<Ref<SceneObject>> towButtons;  ///< the tow pedal and the hitch switch

  static void Reflect(TypeBuilder<EquipmentButtons>& t);
  void OnFrame() override;

  /// Whether the truck carries a crane (logging or timber) or a harvester head, active or not.
  static bool HasCrane(const VdxCarControllerV2& truck);
  /// Whether the truck carries a tow controller.
  static bool HasTow(const VdxCarControllerV2& truck);

 private:
  Ref<VdxCarControllerV2> shownFor_;
  bool shown_ = false;  ///< the buttons were set for shownFor_ (also when it is none)
};

}  // namespace taiga
