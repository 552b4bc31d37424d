#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Marker of a place where evacuated cars are brought; no logic looks for it.
class EvacuationZone : public Component {
  TAIGA_COMPONENT(EvacuationZone)
 public:
  static void Reflect(TypeBuilder<EvacuationZone>& t);
};

}  // namespace taiga
