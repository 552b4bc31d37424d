#include "world/VdxAIBrakeZonesContainer.h"

namespace taiga {

TAIGA_REGISTER(VdxAIBrakeZonesContainer)

void VdxAIBrakeZonesContainer::Reflect(TypeBuilder<VdxAIBrakeZonesContainer>& t) {
  t.Field("brakeZones", &VdxAIBrakeZonesContainer::brakeZones);
}

}  // namespace taiga
