#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Marks a vehicle's centre-of-mass point in content. No fields and no behaviour.
class CenterOfMass : public Component {
  TAIGA_COMPONENT(CenterOfMass)
};

}  // namespace taiga
