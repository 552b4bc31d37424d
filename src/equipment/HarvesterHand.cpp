/*
 * Turns trigger contacts with tree colliders into a captured flag, a tree reference and an event.
 */
#include "equipment/HarvesterHand.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"

namespace taiga {

TAIGA_REGISTER(HarvesterHand)

void HarvesterHand::Reflect(TypeBuilder<HarvesterHand>& t) {
  TAIGA_FIELDS(t, HarvesterHand, treeCaptured, tree);
}

void HarvesterHand::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(Tags::kTree)) return;
  // Both fields are set before the event, because HarvesterHandHandler reads them while handling
  // it.
  treeCaptured = true;
  tree = &other.object();
  HandStateChanged.Invoke();
}

void HarvesterHand::OnTriggerLeave(Collider& other) {
  if (!other.CompareTag(Tags::kTree)) return;
  treeCaptured = false;
  tree = nullptr;
  HandStateChanged.Invoke();
}

}  // namespace taiga
