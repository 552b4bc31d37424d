/*
 * Lifts direct children onto the terrain surface, taking their local height as the height above
 * it.
 */
#include "world/map/GroundSnap.h"

#include "platform/engine/Engine.h"
#include "world/map/TerrainRecipe.h"

namespace taiga {

TAIGA_REGISTER(GroundSnap)

void GroundSnap::OnCreated() {
  TerrainRecipe* ground = TerrainRecipe::Find();
  if (!ground || !ground->built()) {
    Log::Error("GroundSnap on '" + object().name + "' needs a built TerrainRecipe earlier in the scene");
    return;
  }
  for (Transform* child : transform().children()) {
    Vector3 p = child->position();
    // Works once: afterwards the local height contains the ground's, and a second run would add it
    // again.
    p.y = ground->SurfaceAt(p.x, p.z) + child->localPosition().y;
    child->SetPosition(p);
  }
}

}  // namespace taiga
