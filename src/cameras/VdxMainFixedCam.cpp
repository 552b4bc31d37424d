#include "cameras/VdxMainFixedCam.h"

#include "cameras/VdxCamManager.h"

namespace taiga {

TAIGA_REGISTER(VdxMainFixedCam)

void VdxMainFixedCam::Reflect(TypeBuilder<VdxMainFixedCam>& t) {
  using C = VdxMainFixedCam;
  TAIGA_FIELDS(t, C, camPositions, childDistances, switcher, distance, player, mainCamera, canTrackNow,
               minimumFOV, maximumFOV, drawGizmos);
}

}  // namespace taiga
