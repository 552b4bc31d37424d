#include "cameras/VdxChildFixedCam.h"

namespace taiga {

TAIGA_REGISTER(VdxChildFixedCam)

void VdxChildFixedCam::Reflect(TypeBuilder<VdxChildFixedCam>& t) {
  t.Field("player", &VdxChildFixedCam::player).Field("distance", &VdxChildFixedCam::distance);
}

void VdxChildFixedCam::OnFrame() {
  if (player) transform().LookAt(player->position());
}

}  // namespace taiga
