#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A trigger volume that caps the speed of AI drivers inside it: the driver brakes and throttles
/// towards `targetSpeed` while its vehicle is in the volume (the object carries the trigger collider).
class VdxAIBrakeZone : public Component {
  TAIGA_COMPONENT(VdxAIBrakeZone)
 public:
  float targetSpeed = 50;  ///< km/h

  static void Reflect(TypeBuilder<VdxAIBrakeZone>& t);
};

}  // namespace taiga
