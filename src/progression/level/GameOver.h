#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Kill zone: the player's vehicle entering it ends the level (the level controller's GameOver), every
/// time. Reads the tag of the collider's scene object.
class GameOver : public Component {
  TAIGA_COMPONENT(GameOver)
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace taiga
