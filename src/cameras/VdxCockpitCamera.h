#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Marks the cockpit view's mount point inside a vehicle; the camera manager attaches the camera here.
class VdxCockpitCamera : public Component {
  TAIGA_COMPONENT(VdxCockpitCamera)
};

}  // namespace taiga
