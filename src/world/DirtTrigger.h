#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A mud zone on an object with a trigger volume: holds the level controller's `inDirt` flag set while the
/// player's vehicle is inside and clears it when it leaves (SurfaceZone). Content field: `ground`.
class DirtTrigger : public Component {
  TAIGA_COMPONENT(DirtTrigger)
 public:
  std::string ground = "Mud";  ///< the ground model's surface under the zone (content/ground.json)

  static void Reflect(TypeBuilder<DirtTrigger>& t);
  /// Sets `inDirt` for a collider tagged "Player".
  void OnTriggerEnter(Collider& other) override;
  /// Sets `inDirt` again every physics step the player stays inside.
  void OnTriggerStay(Collider& other) override;
  /// Clears `inDirt` when the player leaves.
  void OnTriggerLeave(Collider& other) override;
};

}  // namespace taiga
