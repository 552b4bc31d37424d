/*
 * Wraps the player tag test and access to an object's sphere collider. Without a sphere the
 * setters do nothing and the getters return 0 or false, so callers need no check of their own.
 */
#include "progression/level/TriggerContact.h"

#include "core/Tags.h"
#include "platform/physics/SphereCollider.h"

namespace taiga {

bool TriggerContact::IsPlayer(Collider& other, bool useObject) {
  return useObject ? other.object().CompareTag(Tags::kPlayer) : other.CompareTag(Tags::kPlayer);
}

void TriggerContact::SetSphereEnabled(SceneObject& object, bool enabled) {
  if (SphereCollider* sphere = object.GetComponent<SphereCollider>()) sphere->SetEnabled(enabled);
}

void TriggerContact::SetSphereRadius(SceneObject& object, float radius) {
  SphereCollider* sphere = object.GetComponent<SphereCollider>();
  // An unchanged radius returns early, which spares an enabled sphere from being removed and added
  // again.
  if (!sphere || sphere->radius == radius) return;
  sphere->radius = radius;
  // A disabled sphere just stores the radius; its shape is built with that size when it is next
  // enabled.
  if (sphere->enabled()) {
    // The physics world builds a collider's shape when it is added: add it again with the new size.
    sphere->SetEnabled(false);
    sphere->SetEnabled(true);
  }
}

float TriggerContact::SphereRadius(SceneObject& object) {
  const SphereCollider* sphere = object.GetComponent<SphereCollider>();
  return sphere ? sphere->radius : 0.0f;
}

bool TriggerContact::SphereEnabled(SceneObject& object) {
  const SphereCollider* sphere = object.GetComponent<SphereCollider>();
  return sphere && sphere->enabled();
}

}  // namespace taiga
