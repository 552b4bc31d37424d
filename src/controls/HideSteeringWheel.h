#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/UiImage.h"

namespace taiga {

/// Shows or hides the on-screen steering wheel's image, for UI buttons of the scene.
class HideSteeringWheel : public Component {
  TAIGA_COMPONENT(HideSteeringWheel)
 public:
  Ref<UiImage> steeringWheelImage;

  static void Reflect(TypeBuilder<HideSteeringWheel>& t);
  /// Enables the image.
  void SetActive() { if (steeringWheelImage) steeringWheelImage->SetEnabled(true); }
  /// Disables the image.
  void SetInactive() { if (steeringWheelImage) steeringWheelImage->SetEnabled(false); }
};

}  // namespace taiga
