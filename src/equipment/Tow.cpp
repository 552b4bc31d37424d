/*
 * Tracks the tagged vehicle in the trigger: a later arrival replaces an earlier one, and a tagged
 * vehicle leaving empties the reference even if another remains inside.
 */
#include "equipment/Tow.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"

namespace taiga {

TAIGA_REGISTER(Tow)

void Tow::Reflect(TypeBuilder<Tow>& t) { TAIGA_FIELDS(t, Tow, carToEvacuate); }

void Tow::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(Tags::kCarToEvacuate)) carToEvacuate = &other.object();
}

void Tow::OnTriggerLeave(Collider& other) {
  if (other.CompareTag(Tags::kCarToEvacuate)) carToEvacuate = nullptr;
}

}  // namespace taiga
