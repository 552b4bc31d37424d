#include "world/DirtTrigger.h"

#include "world/SurfaceZone.h"

namespace taiga {

TAIGA_REGISTER(DirtTrigger)

void DirtTrigger::OnTriggerEnter(Collider& other) { SurfaceZone::PlayerInside(other); }

void DirtTrigger::OnTriggerStay(Collider& other) { SurfaceZone::PlayerInside(other); }

void DirtTrigger::OnTriggerLeave(Collider& other) { SurfaceZone::PlayerLeft(other); }

}  // namespace taiga
