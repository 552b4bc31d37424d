#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The orbit camera: circles the followed vehicle at `distance`, turned by the pointer axes; the camera
/// manager enables it in the orbit mode.
class VdxCameraOrbit : public Component {
  TAIGA_COMPONENT(VdxCameraOrbit)
 public:
  Ref<Transform> target;  ///< the followed vehicle (set by the manager)
  float distance = 10;    ///< m
  float xSpeed = 250;
  float ySpeed = 120;
  float yMinLimit = -20;  ///< degrees
  float yMaxLimit = 80;   ///< degrees
  float x = 0, y = 0;     ///< heading and pitch, degrees

  static void Reflect(TypeBuilder<VdxCameraOrbit>& t);
  void OnFirstFrame() override;
  void OnAfterFrame() override;
  /// Wraps by one turn beyond +-360, then clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);
};

}  // namespace taiga
