#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

/// The brake zones of a level, listed for authoring only; the drivers meet the zones through their
/// trigger volumes and never read this list.
class VdxAIBrakeZonesContainer : public Component {
  TAIGA_COMPONENT(VdxAIBrakeZonesContainer)
 public:
  std::vector<Ref<Transform>> brakeZones;  ///< the zones' objects

  static void Reflect(TypeBuilder<VdxAIBrakeZonesContainer>& t);
};

}  // namespace taiga
