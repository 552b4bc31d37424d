#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Kill zone like GameOver; reads the tag of the collider itself (the same tag).
class LoseTrigger : public Component {
  TAIGA_COMPONENT(LoseTrigger)
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace taiga
