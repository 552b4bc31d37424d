#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Finish trigger: every entry of the player's vehicle completes the level's mission.
class FinishMission : public Component {
  TAIGA_COMPONENT(FinishMission)
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace taiga
