#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

/// A node of the traffic road network (object tagged "Node"). It knows up to six neighbours a car may
/// drive on to: found by rays along its own axes (slots 0 forward, 1 back, 2 right, 3 left, and with
/// VertNode 4 up, 5 down), or listed by hand (`manual`, any length). The links are directed and never
/// change once set up. Its marker renderer is hidden in play. A traffic node runs the repeating, empty
/// "TrafficLightCheck"; the light state cars obey is `redLight`, set by content or a TrafficLightCycle.
class Waypoint : public Component {
  TAIGA_COMPONENT(Waypoint)
 public:
  std::vector<Ref<SceneObject>> possibleNodes;  ///< neighbour slots; a slot may be empty
  float searchRange = 10;        ///< m, length of each search ray
  bool manual = false;           ///< no search: possibleNodes as content filled it
  bool actionNode = false;       ///< cars that perform actions stop here a while
  bool VertNode = false;         ///< the search also looks up and down (slots 4 and 5)
  bool trafficNode = false;      ///< stands at a traffic light; cars stop while redLight is set
  Ref<SceneObject> trafficLight; ///< the node's light, for content; not read
  bool redLight = false;         ///< read by cars arriving at a traffic node
  bool noCollisions = true;      ///< false: the node's rigid body stops detecting collisions at set-up

  /// Slots the search writes.
  static constexpr int kForward = 0, kBack = 1, kRight = 2, kLeft = 3, kUp = 4, kDown = 5;
  /// First call of the light check and its period, s.
  static constexpr float kLightCheckDelay = 1, kLightCheckPeriod = 5;

  static void Reflect(TypeBuilder<Waypoint>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  /// Casts the search rays and fills the slots they find nodes in (slots without a hit keep their
  /// content). Run on the node's first frame, when every node of the scene stands in the physics world
  /// (a node set up earlier in the scene could not see the later ones); a no-op for manual nodes.
  void SearchNeighbours();
  /// The periodic light check: no effect (the light state is redLight).
  void TrafficLightCheck() {}

 private:
  bool searched_ = false;
};

}  // namespace taiga
