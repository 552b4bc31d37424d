#include "controls/HideSteeringWheel.h"

namespace taiga {

TAIGA_REGISTER(HideSteeringWheel)

void HideSteeringWheel::Reflect(TypeBuilder<HideSteeringWheel>& t) {
  t.Field("steeringWheelImage", &HideSteeringWheel::steeringWheelImage)
      .Method("SetActive", &HideSteeringWheel::SetActive)
      .Method("SetInactive", &HideSteeringWheel::SetInactive);
}

}  // namespace taiga
