/*
 * Makes the wheel image and the two methods that switch it available to scene content by name.
 */
#include "controls/HideSteeringWheel.h"

namespace taiga {

TAIGA_REGISTER(HideSteeringWheel)

void HideSteeringWheel::Reflect(TypeBuilder<HideSteeringWheel>& t) {
  TAIGA_FIELDS(t, HideSteeringWheel, steeringWheelImage)
      .Method("SetActive", &HideSteeringWheel::SetActive)
      .Method("SetInactive", &HideSteeringWheel::SetInactive);
}

}  // namespace taiga
