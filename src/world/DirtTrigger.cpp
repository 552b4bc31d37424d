/*
 * Forwards trigger contacts to SurfaceZone with the ground name from content; the player test is
 * made there, so other colliders have no effect.
 */
#include "world/DirtTrigger.h"

#include "world/SurfaceZone.h"

namespace taiga {

TAIGA_REGISTER(DirtTrigger)

void DirtTrigger::Reflect(TypeBuilder<DirtTrigger>& t) { TAIGA_FIELDS(t, DirtTrigger, ground); }

void DirtTrigger::OnTriggerEnter(Collider& other) { SurfaceZone::PlayerInside(other, ground); }

void DirtTrigger::OnTriggerStay(Collider& other) { SurfaceZone::PlayerInside(other, ground); }

void DirtTrigger::OnTriggerLeave(Collider& other) { SurfaceZone::PlayerLeft(other); }

}  // namespace taiga
