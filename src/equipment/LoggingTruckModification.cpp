/*
 * Replaces the plain upgrade component on creation and later sends the steering upgrade to the
 * crane.
 */
#include "equipment/LoggingTruckModification.h"

#include "equipment/LoggingTruckManipulator.h"

namespace taiga {

TAIGA_REGISTER_DERIVED(LoggingTruckModification, Modifications)

void LoggingTruckModification::OnCreated() {
  // The exact type is compared because the search also finds this derived component, which must
  // survive.
  for (Modifications* other : object().GetComponents<Modifications>())
    if (&other->type() == &Modifications::StaticType()) Destroy(other);
}

void LoggingTruckModification::DoModification() {
  AddEngineAndBrake();
  auto* crane = GetComponent<LoggingTruckManipulator>();
  if (!crane) crane = GetComponentInChildren<LoggingTruckManipulator>(true);
  // Added on top: steerModification 10 raises sensitivity by 2.
  if (crane) crane->sensitivity += steerModification * kCraneShare;
}

}  // namespace taiga
