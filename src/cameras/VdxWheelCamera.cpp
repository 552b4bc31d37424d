#include "cameras/VdxWheelCamera.h"

namespace taiga {

TAIGA_REGISTER(VdxWheelCamera)

}  // namespace taiga
