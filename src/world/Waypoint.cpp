#include "world/Waypoint.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/components/MeshRenderer.h"

namespace taiga {

TAIGA_REGISTER(Waypoint)

void Waypoint::Reflect(TypeBuilder<Waypoint>& t) {
  TAIGA_FIELDS(t, Waypoint, possibleNodes, searchRange, manual, actionNode, VertNode, trafficNode,
               trafficLight, redLight, noCollisions)
      .Method("TrafficLightCheck", &Waypoint::TrafficLightCheck);
}

void Waypoint::OnCreated() {
  if (MeshRenderer* marker = GetComponent<MeshRenderer>()) marker->SetEnabled(false);
  if (trafficNode) InvokeRepeating("TrafficLightCheck", kLightCheckDelay, kLightCheckPeriod);
  if (!noCollisions)
    if (RigidBody* body = GetComponent<RigidBody>()) body->detectCollisions = false;
}

void Waypoint::OnFirstFrame() { SearchNeighbours(); }

void Waypoint::SearchNeighbours() {
  if (manual || searched_) return;
  searched_ = true;
  struct Direction {
    Vector3 local;
    int slot;
    bool vertical;
  };
  static constexpr Direction kDirections[] = {{{0, 0, 1}, kForward, false}, {{0, 0, -1}, kBack, false},
                                              {{1, 0, 0}, kRight, false},   {{-1, 0, 0}, kLeft, false},
                                              {{0, 1, 0}, kUp, true},       {{0, -1, 0}, kDown, true}};
  // The search writes fixed slots: an authored array too short for them grows (empty slots added)
  // instead of being written past its end.
  const size_t slots = VertNode ? 6 : 4;
  if (possibleNodes.size() < slots) possibleNodes.resize(slots);
  const Vector3 origin = transform().position();
  for (const Direction& d : kDirections) {
    if (d.vertical && !VertNode) continue;
    RaycastHit hit;
    // The ray starts inside the node's own collider, which the cast does not report.
    if (!Physics::Raycast(origin, transform().TransformDirection(d.local), hit, searchRange)) continue;
    if (!hit.collider || !hit.collider->object().CompareTag(Tags::kNode)) continue;
    possibleNodes[size_t(d.slot)] = &hit.collider->object();
  }
}

}  // namespace taiga
