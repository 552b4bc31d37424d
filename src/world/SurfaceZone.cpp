#include "world/SurfaceZone.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "core/LevelState.h"

namespace taiga {

namespace {

void SetInDirt(Collider& other, bool inDirt, const std::string& ground) {
  // The zones test the collider's tag, not its physic material (unlike the atmosphere zones).
  LevelState* level = LevelState::Current();
  if (!level || !other.CompareTag(Tags::kPlayer)) return;
  level->SetInDirt(inDirt);
  level->SetZoneGround(ground);
}

}  // namespace

void SurfaceZone::PlayerInside(Collider& other, const std::string& ground) { SetInDirt(other, true, ground); }

void SurfaceZone::PlayerLeft(Collider& other) { SetInDirt(other, false, ""); }

}  // namespace taiga
