#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The on-screen gear up and down buttons: shown while the player's truck shifts by hand (the
/// differential lock and low gear switch the gearbox to manual), hidden while it shifts by itself. Their
/// clicks shift as the keyboard's shift buttons do.
class GearShiftButtons : public Component {
  TAIGA_COMPONENT(GearShiftButtons)
 public:
  Ref<SceneObject> upButton;    ///< shown while the gearbox is manual
  Ref<SceneObject> downButton;  ///< shown while the gearbox is manual

  static void Reflect(TypeBuilder<GearShiftButtons>& t);
  void OnFrame() override;

  /// One gear up (from reverse to first), unless a change is under way or the top gear is in.
  void ShiftUp();
  /// One gear down (from first to reverse).
  void ShiftDown();
};

}  // namespace taiga
