#pragma once

#include "core/ItemType.h"

namespace taiga {

class Collider;
class GameManager;

/// What the cargo components ask of the level: whether a collider is a cargo piece, which kind of work
/// the running mission asks for, and the level's game-over path.
namespace CargoRules {

/// True when the collider's own scene object is tagged "Cargo".
bool IsCargo(const Collider& collider);
/// The running mission's kind of work (Default without a level or mission controller).
ItemType CurrentAction();
/// True for log and barrel deliveries, the missions in which losing cargo ends the level.
bool IsDeliveryMission();
/// Calls the level controller's GameOver when there is a level controller.
void EndLevel();

}  // namespace CargoRules
}  // namespace taiga
