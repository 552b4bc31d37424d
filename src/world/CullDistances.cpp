/*
 * Copies the per-layer distances to the camera once, padding or cutting the list so that it ends
 * with exactly kLayerCount entries.
 */
#include "world/CullDistances.h"

#include "platform/render/components/Camera.h"

namespace taiga {

TAIGA_REGISTER(CullDistances)

void CullDistances::Reflect(TypeBuilder<CullDistances>& t) { TAIGA_FIELDS(t, CullDistances, distances); }

void CullDistances::OnFirstFrame() {
  if (Camera* camera = GetComponent<Camera>()) {
    camera->layerCullDistances = distances;
    camera->layerCullDistances.resize(kLayerCount, 0.0f);
  }
}

}  // namespace taiga
