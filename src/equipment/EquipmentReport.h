#pragma once

#include "platform/engine/Json.h"

namespace taiga {

class SceneObject;

/// The work equipment's keys of the run report's "player" section: "crane" (each joint's local Euler
/// angles by unit name, and "playSound"), "harvester" ("treeCaptured" per hand, "heldLog"), "tow"
/// ("towOn", "towCoupled", "car", "attachCaption") and "cargo" (per piece tagged "Cargo": name, parent
/// object name, asleep). Registered with the truck controller when the program starts.
namespace EquipmentReport {

/// Adds the keys for the equipment found on `truck` to `section`.
void Describe(const SceneObject& truck, Json& section);

}  // namespace EquipmentReport
}  // namespace taiga
