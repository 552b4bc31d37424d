#include "cameras/VdxMainFixedCam.h"

#include "cameras/VdxCamManager.h"

namespace taiga {

TAIGA_REGISTER(VdxMainFixedCam)

void VdxMainFixedCam::Reflect(TypeBuilder<VdxMainFixedCam>& t) {
  using C = VdxMainFixedCam;
  t.Field("camPositions", &C::camPositions)
      .Field("childDistances", &C::childDistances)
      .Field("switcher", &C::switcher)
      .Field("distance", &C::distance)
      .Field("player", &C::player)
      .Field("mainCamera", &C::mainCamera)
      .Field("canTrackNow", &C::canTrackNow)
      .Field("minimumFOV", &C::minimumFOV)
      .Field("maximumFOV", &C::maximumFOV)
      .Field("drawGizmos", &C::drawGizmos);
}

}  // namespace taiga
