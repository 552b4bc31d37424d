#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A vehicle's own chase distance and height, given to the chase camera when this is enabled and read by
/// the camera manager at each mode change.
class VdxCarCameraConfig : public Component {
  TAIGA_COMPONENT(VdxCarCameraConfig)
 public:
  float distance = 10;  ///< m
  float height = 5;     ///< m

  static void Reflect(TypeBuilder<VdxCarCameraConfig>& t);
  void OnEnabled() override;
};

}  // namespace taiga
