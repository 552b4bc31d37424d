#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

class VdxAIWaypointsContainer;

/// Where an AI-driven truck of a test scene starts: on its first frame it builds the truck prefab here
/// (after the player's truck, so look-ups of "the" truck still find the player's), untagged, and hands
/// it to a VdxAICarController with this point's speed limit. The truck then drives this point's waypoint
/// loop, or the scene's first one.
class AITruckSpawnPoint : public Component {
  TAIGA_COMPONENT(AITruckSpawnPoint)
 public:
  std::string truck = "Ural";   ///< prefab name
  bool limitSpeed = true;       ///< the driver fades its throttle out near maximumSpeed
  float maximumSpeed = 60;      ///< km/h
  Ref<VdxAIWaypointsContainer> waypoints;  ///< the loop this truck drives; empty: the scene's first
  Ref<SceneObject> spawned;     ///< the truck built here

  static void Reflect(TypeBuilder<AITruckSpawnPoint>& t);
  void OnFirstFrame() override;
};

}  // namespace taiga
