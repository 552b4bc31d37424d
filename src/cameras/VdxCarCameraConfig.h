#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class VdxCarCamera;

/// A vehicle's own chase distance and height, given to the chase camera when this is enabled while the
/// camera follows this vehicle (or none yet), when a level hands the camera its truck, and read by the
/// camera manager at each mode change. Another vehicle coming into the scene (an AI truck, a car to tow)
/// leaves the camera as it is.
class VdxCarCameraConfig : public Component {
  TAIGA_COMPONENT(VdxCarCameraConfig)
 public:
  float distance = 10;  ///< m
  float height = 5;     ///< m

  static void Reflect(TypeBuilder<VdxCarCameraConfig>& t);
  void OnEnabled() override;
  /// Gives the chase camera this vehicle's distance and height.
  void ApplyTo(VdxCarCamera& chase) const;
};

}  // namespace taiga
