#include "world/VdxAIBrakeZone.h"

namespace taiga {

TAIGA_REGISTER(VdxAIBrakeZone)

void VdxAIBrakeZone::Reflect(TypeBuilder<VdxAIBrakeZone>& t) { t.Field("targetSpeed", &VdxAIBrakeZone::targetSpeed); }

}  // namespace taiga
