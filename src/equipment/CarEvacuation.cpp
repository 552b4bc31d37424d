/*
 * Filters collisions down to counted knocks; after each one go_ stays false until the Delay
 * routine sets it again.
 */
#include "equipment/CarEvacuation.h"

#include "core/Tags.h"
#include "platform/physics/Collision.h"

namespace taiga {

TAIGA_REGISTER(CarEvacuation)

void CarEvacuation::Reflect(TypeBuilder<CarEvacuation>& t) {
  TAIGA_FIELDS(t, CarEvacuation, block).Method("Delay", &CarEvacuation::Delay);
}

void CarEvacuation::OnCollisionEnter(const Collision& collision) {
  const bool hard = !collision.contacts.empty() && collision.relativeVelocity.magnitude() >= kHardKnockSpeed;
  // A collision without an object is not cargo, so it can still count.
  const bool cargo = collision.object && collision.object->CompareTag(Tags::kCargo);
  if (!hard || block || cargo || !go_) return;
  if (!CollisionHappened.empty()) CollisionHappened.Invoke();
  go_ = false;
  // Started by name: the string must match the one registered in Reflect.
  StartRoutine("Delay");
}

Routine CarEvacuation::Delay() {
  co_await Wait::Seconds(kQuietSeconds);
  go_ = true;
}

}  // namespace taiga
