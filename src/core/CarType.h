#pragma once

#include <cstdint>

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// Truck model. The numeric values are stored in save files and scene content: never renumber.
enum class CarType : int32_t { UAZ = 0, Kraz = 1, Maz = 2, Ural = 3, Zil = 4 };
TAIGA_ENUM(CarType, UAZ, Kraz, Maz, Ural, Zil)

/// Number of truck models; valid values are 0 .. kCarTypeCount - 1.
inline constexpr int32_t kCarTypeCount = 5;

}  // namespace taiga
