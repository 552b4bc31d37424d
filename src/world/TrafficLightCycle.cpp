/*
 * Runs a six-phase signal round for two crossing flows and passes the result to waypoints, lamps
 * and stop-line colliders. OnFrame only advances timer and phase; Apply, called on the first frame
 * and after a phase change, derives all outputs from the phase, so no flow keeps a state of its
 * own.
 */
#include "world/TrafficLightCycle.h"

#include "platform/physics/Collider.h"
#include "platform/render/components/MeshRenderer.h"
#include "world/Waypoint.h"

namespace taiga {

TAIGA_REGISTER(TrafficLightCycle)

namespace {
constexpr int kPhases = 6;

struct LampLook {
  const char* child;
  Color lit;
  Color dark;
};
// The order must match the Lamp enum, because ShowLamp compares the array index with the enum
// value.
const LampLook kLamps[] = {{"Red", Color(1, 0.12f, 0.06f, 1), Color(0.22f, 0.05f, 0.04f, 1)},
                           {"Amber", Color(1, 0.68f, 0.1f, 1), Color(0.24f, 0.17f, 0.04f, 1)},
                           {"Green", Color(0.15f, 1, 0.35f, 1), Color(0.04f, 0.2f, 0.08f, 1)}};

void ShowLamp(Transform& head, TrafficLightCycle::Lamp on) {
  for (int i = 0; i < 3; ++i) {
    Transform* lamp = head.Find(kLamps[i].child);
    MeshRenderer* r = lamp ? lamp->object().GetComponent<MeshRenderer>() : nullptr;
    if (!r) continue;
    const bool lit = int(on) == i;
    r->material().SetColor(lit ? kLamps[i].lit : kLamps[i].dark);
    r->material().SetColor("_EmissionColor", lit ? kLamps[i].lit : Color(0, 0, 0, 0));
  }
}
}  // namespace

void TrafficLightCycle::Reflect(TypeBuilder<TrafficLightCycle>& t) {
  TAIGA_FIELDS(t, TrafficLightCycle, nodesA, nodesB, lightsA, lightsB, stopLinesA, stopLinesB, greenTime,
               amberTime, clearTime, phase, timer);
}

TrafficLightCycle::Lamp TrafficLightCycle::LampOf(int phase, int flow) {
  // In phase 4, flow 0 matches neither 0 nor 1 and is red, while flow 1 matches 3 + 1 and is
  // amber.
  const int own = flow == 0 ? 0 : 3;  // the phase in which this flow turns green
  if (phase == own) return Lamp::Green;
  if (phase == own + 1) return Lamp::Amber;
  return Lamp::Red;
}

float TrafficLightCycle::Duration(int p) const {
  if (p == 0 || p == 3) return greenTime;
  if (p == 1 || p == 4) return amberTime;
  return clearTime;
}

void TrafficLightCycle::OnFirstFrame() { Apply(); }

void TrafficLightCycle::OnFrame() {
  timer += Time::deltaTime();
  bool changed = false;
  // A phase of length 0 (or less) is skipped; one full round at most per frame.
  for (int guard = 0; guard < kPhases && timer >= Duration(phase); ++guard) {
    // The excess carries over, so slow frames do not lengthen the round: 12.3 s against 12 s of
    // green leaves 0.3 s in amber. The Max keeps a negative duration from adding time.
    timer -= Mathf::Max(0.0f, Duration(phase));
    phase = (phase + 1) % kPhases;
    changed = true;
  }
  if (changed) Apply();
}

void TrafficLightCycle::Apply() {
  // Brings a phase from content into 0..5. The % operator keeps the sign, so -1 needs the added 6
  // to become 5.
  phase = ((phase % kPhases) + kPhases) % kPhases;
  ApplyFlow(0, nodesA, lightsA, stopLinesA);
  ApplyFlow(1, nodesB, lightsB, stopLinesB);
}

void TrafficLightCycle::ApplyFlow(int flow, std::vector<Ref<Waypoint>>& nodes, std::vector<Ref<Transform>>& lights,
                                  std::vector<Ref<Collider>>& stopLines) {
  const Lamp lamp = LampOf(phase, flow);
  // Amber already counts as stop for nodes and stop lines.
  const bool go = lamp == Lamp::Green;
  for (const Ref<Waypoint>& node : nodes)
    if (node) node->redLight = !go;
  for (const Ref<Transform>& head : lights)
    if (head) ShowLamp(*head, lamp);
  for (const Ref<Collider>& line : stopLines)
    if (line) line->SetEnabled(!go);
}

}  // namespace taiga
