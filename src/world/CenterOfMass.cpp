#include "world/CenterOfMass.h"

namespace taiga {

TAIGA_REGISTER(CenterOfMass)

}  // namespace taiga
