#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Marks the wheel view's mount point inside a vehicle; the camera manager attaches the camera here.
class VdxWheelCamera : public Component {
  TAIGA_COMPONENT(VdxWheelCamera)
};

}  // namespace taiga
