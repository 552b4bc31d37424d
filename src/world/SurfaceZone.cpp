#include "world/SurfaceZone.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "core/LevelState.h"

namespace taiga {

namespace {

void SetInDirt(Collider& other, bool inDirt, bool snow) {
  // The zones test the collider's tag, not its physic material (unlike the atmosphere zones).
  LevelState* level = LevelState::Current();
  if (!level || !other.CompareTag(Tags::kPlayer)) return;
  level->SetInDirt(inDirt);
  level->SetInSnow(snow);
}

}  // namespace

void SurfaceZone::PlayerInside(Collider& other, bool snow) { SetInDirt(other, true, snow); }

void SurfaceZone::PlayerLeft(Collider& other) { SetInDirt(other, false, false); }

}  // namespace taiga
