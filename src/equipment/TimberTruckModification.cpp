/*
 * Folds the timber truck's upgrades into this one component: creation destroys those whose type is
 * exactly the base class, and applying them runs the base's engine and brake step before tuning
 * the loader crane.
 */
#include "equipment/TimberTruckModification.h"

#include "equipment/TimberTruckManipulator.h"

namespace taiga {

TAIGA_REGISTER_DERIVED(TimberTruckModification, Modifications)

void TimberTruckModification::OnCreated() {
  for (Modifications* other : object().GetComponents<Modifications>())
    if (&other->type() == &Modifications::StaticType()) Destroy(other);
}

void TimberTruckModification::DoModification() {
  AddEngineAndBrake();
  auto* crane = GetComponent<TimberTruckManipulator>();
  if (!crane) crane = GetComponentInChildren<TimberTruckManipulator>(true);
  // Adds to the present value, so each further call raises the sensitivity again.
  if (crane) crane->sensitivity += steerModification * kCraneShare;
}

}  // namespace taiga
