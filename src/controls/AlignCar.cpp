/*
 * Resets its object's world position and rotation each time it is enabled.
 */
#include "controls/AlignCar.h"

namespace taiga {

TAIGA_REGISTER(AlignCar)

void AlignCar::OnEnabled() { transform().SetPositionAndRotation(Vector3::zero(), Quaternion::identity()); }

}  // namespace taiga
