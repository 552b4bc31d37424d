#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A snow zone on an object with a trigger volume: holds the level controller's `inDirt` flag set while the
/// player's vehicle is inside and clears it when it leaves (SurfaceZone), as a mud zone does; the ground
/// under the tyres is firm snow instead of mud (the ground model's "Snow"). No fields.
class SnowTrigger : public Component {
  TAIGA_COMPONENT(SnowTrigger)
 public:
  /// Sets `inDirt` for a collider tagged "Player".
  void OnTriggerEnter(Collider& other) override;
  /// Sets `inDirt` again every physics step the player stays inside.
  void OnTriggerStay(Collider& other) override;
  /// Clears `inDirt` when the player leaves.
  void OnTriggerLeave(Collider& other) override;
};

}  // namespace taiga
