/*
 * Registers the container and reflects its list, with no behaviour of its own.
 */
#include "world/VdxAIBrakeZonesContainer.h"

namespace taiga {

TAIGA_REGISTER(VdxAIBrakeZonesContainer)

void VdxAIBrakeZonesContainer::Reflect(TypeBuilder<VdxAIBrakeZonesContainer>& t) {
  TAIGA_FIELDS(t, VdxAIBrakeZonesContainer, brakeZones);
}

}  // namespace taiga
