/*
 * Enters colliders into the physics system while they are enabled and gives each its own run-time
 * material.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(Collider)

void Collider::Reflect(TypeBuilder<Collider>& t) {
  TAIGA_FIELDS(t, Collider, isTrigger, sharedMaterial);
}

PhysicMaterial& Collider::material() {
  // sharedMaterial is public and can be assigned directly, so the comparison notices a replacement
  // that bypassed SetSharedMaterial.
  if (!instance_ || instanceOf_ != sharedMaterial) {
    instanceOf_ = sharedMaterial;
    PhysicMaterial plain;
    plain.name = "Default";
    instance_ = sharedMaterial ? sharedMaterial->MakeInstance() : plain.MakeInstance();
  }
  return *instance_;
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> m) {
  sharedMaterial = std::move(m);
  // Dropped even when the same material is set again, which discards changes made to the instance.
  instance_.reset();
}

RigidBody* Collider::attachedRigidbody() const {
  PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>();
  return system ? system->OwnerOf(*this) : nullptr;
}

void Collider::OnEnabled() { object().engine().System<PhysicsSystem>().Register(*this); }

void Collider::OnDisabled() {
  // Unlike enabling, this tolerates a missing physics system.
  if (PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>()) system->Unregister(*this);
}

void Collider::OnDestroyed() { OnDisabled(); }

}  // namespace taiga
