/*
 * Finds the player's truck by asking TruckPlacement to search the current engine.
 */
#include "progression/hud/PlayerVehicle.h"

#include "platform/engine/Engine.h"
#include "vehicle/TruckPlacement.h"

namespace taiga {

VdxCarControllerV2* FindPlayerVehicle() { return TruckPlacement::PlayerTruck(Engine::Current()); }

}  // namespace taiga
