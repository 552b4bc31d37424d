#pragma once

#include <cstdint>

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// The kind of work a mission asks for.
enum class ItemType : int32_t { Default = 0, No = 1, LogDelivery = 2, BarrelDelivery = 3 };
TAIGA_ENUM(ItemType, Default, No, LogDelivery, BarrelDelivery)

}  // namespace taiga
