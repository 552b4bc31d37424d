#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

class TowController;

/// Moves the mission target when a car is hooked for towing: on its first frame it takes the towing
/// controller of the player's truck and, on its CarCoupled, puts the target zone at `newTarget` and shows
/// that object.
class SetNewTarget : public Component {
  TAIGA_COMPONENT(SetNewTarget)
 public:
  Ref<Transform> newTarget;  ///< where the target goes once a car is coupled
  Ref<TowController> tow;    ///< the player's towing controller, found on the first frame

  static void Reflect(TypeBuilder<SetNewTarget>& t);
  void OnFirstFrame() override;
  void CarCoupled(const std::string& carName);
};

}  // namespace taiga
