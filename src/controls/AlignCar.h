#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Puts its object at the world origin, unrotated, whenever it is enabled.
class AlignCar : public Component {
  TAIGA_COMPONENT(AlignCar)
 public:
  void OnEnabled() override;
};

}  // namespace taiga
