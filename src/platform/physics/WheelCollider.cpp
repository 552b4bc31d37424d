/*
 * Ties a wheel component to its counterpart in the physics world. Enabling registers it with
 * PhysicsSystem, and disabling or destroying unregisters it. In between, the getters fetch the
 * wheel's state through State(), and each has a fallback for when there is none.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace taiga {

TAIGA_REGISTER(WheelCollider)

void JointSpring::Reflect(TypeBuilder<JointSpring>& t) {
  TAIGA_FIELDS(t, JointSpring, spring, damper, targetPosition);
}

void WheelCollider::Reflect(TypeBuilder<WheelCollider>& t) {
  TAIGA_FIELDS(t, WheelCollider, mass, radius, wheelDampingRate, suspensionDistance, forceAppPointDistance,
               center, suspensionSpring, forwardFriction, sidewaysFriction, motorTorque, brakeTorque,
               steerAngle, contactQuery, width);
}

// Null when there is no physics system or handle_ names no wheel in its world, so callers must
// check the result.
const WheelState* WheelCollider::State() const {
  PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>();
  return system && system->world().Exists(handle_) ? &system->world().GetWheelState(handle_) : nullptr;
}

float WheelCollider::rpm() const {
  const WheelState* s = State();
  return s ? s->rpm : 0.0f;
}

bool WheelCollider::isGrounded() const {
  const WheelState* s = State();
  return s && s->isGrounded;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  const WheelState* s = State();
  if (!s || !s->isGrounded) return false;
  hit.point = s->point;
  hit.normal = s->normal;
  hit.forwardDir = s->forwardDir;
  hit.sidewaysDir = s->sidewaysDir;
  hit.force = s->force;
  hit.forwardSlip = s->forwardSlip;
  hit.sidewaysSlip = s->sidewaysSlip;
  // System can be used without a check here, because a non-null State() has already shown that the
  // physics system exists.
  hit.collider = object().engine().System<PhysicsSystem>().ColliderOf(s->collider);
  return true;
}

// The values are kept on the component even when no physics system exists to apply them to.
void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int below, int above) {
  hasSubsteps_ = true;
  substeps_ = {speedThreshold, below, above};
  if (PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>()) system->ApplySubsteps(*this);
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const WheelState* s = State();
  // A wheel can exist before it has been simulated; its pose then comes from the fields, hanging
  // below center along the object's down axis.
  if (!s || !s->simulated) {
    position = transform().TransformPoint(center) - transform().up() * suspensionDistance;
    // Multiplying the steer on the right turns the wheel about the object's own up axis, even on a
    // tilted vehicle.
    rotation = transform().rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up());
    return;
  }
  position = s->center;
  rotation = s->rotation;
}

float WheelCollider::suspensionPosition() const {
  const WheelState* s = State();
  // Without a simulated state the wheel counts as fully extended: 0.3 m at scale y 2 gives 0.6.
  return s && s->simulated ? s->suspensionPosition : suspensionDistance * transform().lossyScale().y;
}

RigidBody* WheelCollider::attachedRigidbody() const {
  PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>();
  return system ? system->OwnerOf(*this) : nullptr;
}

void WheelCollider::OnEnabled() { object().engine().System<PhysicsSystem>().Register(*this); }

// Uses FindSystem, unlike OnEnabled, so that teardown does nothing when there is no physics
// system.
void WheelCollider::OnDisabled() {
  if (PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>()) system->Unregister(*this);
}

void WheelCollider::OnDestroyed() { OnDisabled(); }

}  // namespace taiga
