#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A route point: the first entry of the player moves the target zone on to `newTarget` (and shows it),
/// or, without one, hides the guidance arrow. Later entries do nothing.
class Checkpoint : public Component {
  TAIGA_COMPONENT(Checkpoint)
 public:
  Ref<Transform> newTarget;  ///< where the target goes next; may be absent
  bool reached = false;      ///< the player has passed here

  static void Reflect(TypeBuilder<Checkpoint>& t);
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace taiga
