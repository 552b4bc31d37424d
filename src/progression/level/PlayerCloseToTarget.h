#pragma once

#include "platform/engine/Api.h"
#include "platform/render/components/MeshRenderer.h"

namespace taiga {

/// Hides the target marker's mesh while the player is inside its trigger.
class PlayerCloseToTarget : public Component {
  TAIGA_COMPONENT(PlayerCloseToTarget)
 public:
  Ref<MeshRenderer> mesh;  ///< the mesh renderer on this object, found on the first frame

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;
};

}  // namespace taiga
