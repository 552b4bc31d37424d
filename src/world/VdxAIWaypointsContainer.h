#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

/// The ordered, closed loop of waypoints an AI driver follows (the first container of the scene is the
/// one the drivers take). Authored in scene content; no logic of its own.
class VdxAIWaypointsContainer : public Component {
  TAIGA_COMPONENT(VdxAIWaypointsContainer)
 public:
  std::vector<Ref<Transform>> waypoints;  ///< driven in order; after the last comes the first again

  static void Reflect(TypeBuilder<VdxAIWaypointsContainer>& t);
};

}  // namespace taiga
