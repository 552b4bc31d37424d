#include "progression/hud/PlayerVehicle.h"

#include "platform/engine/Engine.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

VdxCarControllerV2* FindPlayerVehicle() {
  for (VdxCarControllerV2* car : Engine::Current().FindObjectsOfType<VdxCarControllerV2>())
    if (car->canControl && !car->AIController) return car;
  return nullptr;
}

}  // namespace taiga
