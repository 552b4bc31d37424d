/*
 * Turns its object to face the player each frame; without a player the last rotation stays.
 */
#include "cameras/VdxChildFixedCam.h"

namespace taiga {

TAIGA_REGISTER(VdxChildFixedCam)

void VdxChildFixedCam::Reflect(TypeBuilder<VdxChildFixedCam>& t) {
  TAIGA_FIELDS(t, VdxChildFixedCam, player, distance);
}

void VdxChildFixedCam::OnFrame() {
  if (player) transform().LookAt(player->position());
}

}  // namespace taiga
