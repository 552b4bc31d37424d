#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

class RigidBody;

/// Base of the collider components (box, sphere, capsule, mesh, terrain). A collider belongs to the
/// nearest rigid body on its object or a parent (a compound body), or stands as static geometry. Enabling
/// adds it to the physics world, disabling or destroying removes it (a trigger it was inside reports the
/// leave at once). Content fields: isTrigger, sharedMaterial.
class Collider : public Component {
  TAIGA_COMPONENT(Collider)

 public:
  bool isTrigger = false;                         ///< reports overlaps instead of colliding
  std::shared_ptr<PhysicMaterial> sharedMaterial;  ///< the material asset (null: default friction 0.6)

  /// Run-time material: an instance of the shared one named "<name> (Instance)", made on first use and
  /// again whenever sharedMaterial is replaced. Changing its values changes this collider only.
  PhysicMaterial& material();
  /// Replaces the shared material (the run-time instance is made anew from it).
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
  /// The rigid body this collider moves with, or nullptr for static geometry.
  RigidBody* attachedRigidbody() const;

  /// Shape in the collider object's space for a world scale (sizes times scale).
  virtual ColliderGeometry Shape(Vector3 scale) const = 0;
  /// Shape centre in the collider object's space (unscaled).
  virtual Vector3 ShapeCenter() const { return {}; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  static void Reflect(TypeBuilder<Collider>& t);

 private:
  std::shared_ptr<PhysicMaterial> instance_;
  std::shared_ptr<PhysicMaterial> instanceOf_;  ///< the shared material the instance was made from
};

}  // namespace taiga
