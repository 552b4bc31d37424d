/*
 * Toggles the renderer cached on the first frame as the player enters and leaves. Just the mesh is
 * switched, so the object and its trigger stay active.
 */
#include "progression/level/PlayerCloseToTarget.h"

#include "progression/level/TriggerContact.h"

namespace taiga {

TAIGA_REGISTER(PlayerCloseToTarget)

void PlayerCloseToTarget::OnFirstFrame() { mesh = GetComponent<MeshRenderer>(); }

void PlayerCloseToTarget::OnTriggerEnter(Collider& other) {
  if (mesh && TriggerContact::IsPlayer(other)) mesh->SetEnabled(false);
}

void PlayerCloseToTarget::OnTriggerLeave(Collider& other) {
  if (mesh && TriggerContact::IsPlayer(other)) mesh->SetEnabled(true);
}

}  // namespace taiga
