#include "damage/BreakableObject.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(BreakableObject)

void BreakableObject::Reflect(TypeBuilder<BreakableObject>& t) {
  TAIGA_FIELDS(t, BreakableObject, destrucitonForce);
}

// The object flies on the way the vehicle was going; a vehicle that barely moves pushes it straight away
// from itself. Either way the push does not depend on where the world's origin lies.
Vector3 BreakableObject::PushDirection(Vector3 vehiclePosition, Vector3 vehicleVelocity) const {
  if (vehicleVelocity.magnitude() >= kMovingSpeed) return vehicleVelocity.normalized();
  return (transform().position() - vehiclePosition).normalized();
}

void BreakableObject::OnTriggerEnter(Collider& other) {
  if (blocked_ || !other.CompareTag(Tags::kPlayer)) return;
  blocked_ = true;
  const RigidBody* vehicle = other.attachedRigidbody();
  const Vector3 direction = PushDirection(other.transform().position(), vehicle ? vehicle->velocity() : Vector3::zero());
  auto* body = object().AddComponent<RigidBody>();
  body->mass = kMass;
  body->angularDrag = kAngularDrag;
  body->isKinematic = false;
  body->useGravity = true;
  body->AddForce(direction * destrucitonForce, ForceMode::Impulse);
}

}  // namespace taiga
