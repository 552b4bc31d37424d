#include "world/SnowTrigger.h"

#include "world/SurfaceZone.h"

namespace taiga {

TAIGA_REGISTER(SnowTrigger)

void SnowTrigger::OnTriggerEnter(Collider& other) { SurfaceZone::PlayerInside(other, true); }

void SnowTrigger::OnTriggerStay(Collider& other) { SurfaceZone::PlayerInside(other, true); }

void SnowTrigger::OnTriggerLeave(Collider& other) { SurfaceZone::PlayerLeft(other); }

}  // namespace taiga
