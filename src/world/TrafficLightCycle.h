#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class Collider;
class Waypoint;

/// The lights of one crossing of two flows, A and B: A green, A amber, all red, B green, B amber, all
/// red, round and round (times in content). A flow that may not go has `redLight` set on its stop
/// nodes (cars arriving there stop, as the road network has it), its lamps show red or amber, and its
/// stop-line volumes are switched on: trigger volumes tagged as something cars stop for, so the first
/// car waits at the line until green and the cars behind queue up. The all-red phase lets the crossing
/// clear. Each light head is an object with children "Red", "Amber" and "Green" carrying the lamps.
class TrafficLightCycle : public Component {
  TAIGA_COMPONENT(TrafficLightCycle)
 public:
  std::vector<Ref<Waypoint>> nodesA, nodesB;        ///< stop nodes of each flow
  std::vector<Ref<Transform>> lightsA, lightsB;     ///< light heads of each flow
  std::vector<Ref<Collider>> stopLinesA, stopLinesB;  ///< stop-line volumes, on while the flow waits
  float greenTime = 12;  ///< s
  float amberTime = 3;   ///< s
  float clearTime = 3;   ///< s of all red between the flows
  int phase = 0;         ///< 0 A green, 1 A amber, 2 all red, 3 B green, 4 B amber, 5 all red
  float timer = 0;       ///< s spent in the phase

  enum class Lamp { Red, Amber, Green };

  static void Reflect(TypeBuilder<TrafficLightCycle>& t);
  void OnFirstFrame() override;
  void OnFrame() override;

  /// The lamp a flow shows in a phase (flow 0 = A, 1 = B).
  static Lamp LampOf(int phase, int flow);
  /// Seconds a phase lasts.
  float Duration(int phase) const;
  /// Puts nodes, lamps and stop lines in the state of the current phase.
  void Apply();

 private:
  void ApplyFlow(int flow, std::vector<Ref<Waypoint>>& nodes, std::vector<Ref<Transform>>& lights,
                 std::vector<Ref<Collider>>& stopLines);
};

}  // namespace taiga
