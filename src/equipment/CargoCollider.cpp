/*
 * Turns cargo leaving the trigger during a delivery into a delayed end of the level.
 */
#include "equipment/CargoCollider.h"

#include "equipment/CargoRules.h"

namespace taiga {

TAIGA_REGISTER(CargoCollider)

void CargoCollider::Reflect(TypeBuilder<CargoCollider>& t) { t.Method("GameOver", &CargoCollider::GameOver); }

void CargoCollider::OnTriggerLeave(Collider& other) {
  if (!CargoRules::IsCargo(other) || !CargoRules::IsDeliveryMission()) return;
  // The mission is not checked again when the call fires.
  Invoke("GameOver", kGraceSeconds);
}

void CargoCollider::GameOver() { CargoRules::EndLevel(); }

}  // namespace taiga
