/*
 * Registers the cockpit mount point, which has no fields or behaviour of its own.
 */
#include "cameras/VdxCockpitCamera.h"

namespace taiga {

TAIGA_REGISTER(VdxCockpitCamera)

}  // namespace taiga
