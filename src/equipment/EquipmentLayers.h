#pragma once

namespace taiga {

/// The physics layers of the work equipment. Crane and harvester parts ("Crane") are moved kinematically
/// through their truck's own body, so they pass through everything on the default layer (trucks,
/// ground, buildings) and push only what lies on the "Cargo" layer: logs, barrels and the trees' log bodies.
namespace EquipmentLayers {

inline constexpr int kCrane = 8;
inline constexpr int kCargo = 9;

/// Sets the current physics world's collision matrix for the equipment (idempotent).
void Apply();

}  // namespace EquipmentLayers
}  // namespace taiga
