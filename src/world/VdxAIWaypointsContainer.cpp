#include "world/VdxAIWaypointsContainer.h"

namespace taiga {

TAIGA_REGISTER(VdxAIWaypointsContainer)

void VdxAIWaypointsContainer::Reflect(TypeBuilder<VdxAIWaypointsContainer>& t) {
  t.Field("waypoints", &VdxAIWaypointsContainer::waypoints);
}

}  // namespace taiga
