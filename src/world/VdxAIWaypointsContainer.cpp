/*
 * Registers the container and reflects the waypoint list that drivers index into.
 */
#include "world/VdxAIWaypointsContainer.h"

namespace taiga {

TAIGA_REGISTER(VdxAIWaypointsContainer)

void VdxAIWaypointsContainer::Reflect(TypeBuilder<VdxAIWaypointsContainer>& t) {
  TAIGA_FIELDS(t, VdxAIWaypointsContainer, waypoints);
}

}  // namespace taiga
