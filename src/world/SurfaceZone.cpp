#include "world/SurfaceZone.h"

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "core/LevelState.h"

namespace taiga {

namespace {

void SetInDirt(Collider& other, bool inDirt) {
  // The zones test the collider's tag, not its physic material (unlike the atmosphere zones).
  if (LevelState* level = LevelState::Current(); level && other.CompareTag(Tags::kPlayer)) level->SetInDirt(inDirt);
}

}  // namespace

void SurfaceZone::PlayerInside(Collider& other) { SetInDirt(other, true); }

void SurfaceZone::PlayerLeft(Collider& other) { SetInDirt(other, false); }

}  // namespace taiga
