#pragma once

#include <cstdint>

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// Which wheels the engine drives. Names and numbers are fixed by truck content.
enum class WheelType : int32_t { FWD = 0, RWD = 1, AWD = 2, DRIFT = 3 };
TAIGA_ENUM(WheelType, FWD, RWD, AWD, DRIFT)

/// The surface under the rear-left wheel, which sets the tyres' grip and the skid sound.
enum class GroundMaterial : int32_t { Asphalt = 0, Grass = 1, Sand = 2 };
TAIGA_ENUM(GroundMaterial, Asphalt, Grass, Sand)

/// Which of the two touch-control families a truck reads.
enum class MobileGUIType : int32_t { UIController = 0, NGUIController = 1 };
TAIGA_ENUM(MobileGUIType, UIController, NGUIController)

/// Which needle set the dashboard drives.
enum class DashboardType : int32_t { UIDashboard = 0, NGUIDashboard = 1 };
TAIGA_ENUM(DashboardType, UIDashboard, NGUIDashboard)

}  // namespace taiga
