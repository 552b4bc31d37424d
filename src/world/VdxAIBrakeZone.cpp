/*
 * Registers the zone and reflects targetSpeed, which a driver copies on entering.
 */
#include "world/VdxAIBrakeZone.h"

namespace taiga {

TAIGA_REGISTER(VdxAIBrakeZone)

void VdxAIBrakeZone::Reflect(TypeBuilder<VdxAIBrakeZone>& t) { TAIGA_FIELDS(t, VdxAIBrakeZone, targetSpeed); }

}  // namespace taiga
