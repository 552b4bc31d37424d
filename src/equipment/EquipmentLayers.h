#pragma once

namespace taiga {

/// The physics layers of the work equipment. Crane and harvester parts ("Crane") are moved kinematically
/// through their truck's own body, so they pass through everything on the default layer (trucks,
/// ground, buildings) and push only what lies on the "Cargo" layer: logs, barrels and the trees' log bodies.
/// Cargo a grapple holds ("HeldCargo") meets everything cargo meets except the crane parts.
namespace EquipmentLayers {

inline constexpr int kCrane = 8;
inline constexpr int kCargo = 9;
inline constexpr int kHeldCargo = 10;

/// Sets the current physics world's collision matrix for the equipment (idempotent).
void Apply();

}  // namespace EquipmentLayers
}  // namespace taiga
