#include "world/SnowTrigger.h"

#include "world/SurfaceZone.h"

namespace taiga {

TAIGA_REGISTER(SnowTrigger)

namespace {
const std::string kSnowGround = "Snow";  ///< the ground model's surface under a snow zone
}  // namespace

void SnowTrigger::OnTriggerEnter(Collider& other) { SurfaceZone::PlayerInside(other, kSnowGround); }

void SnowTrigger::OnTriggerStay(Collider& other) { SurfaceZone::PlayerInside(other, kSnowGround); }

void SnowTrigger::OnTriggerLeave(Collider& other) { SurfaceZone::PlayerLeft(other); }

}  // namespace taiga
