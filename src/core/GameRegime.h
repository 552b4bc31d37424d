#pragma once

#include <cstdint>

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// Game mode: each mode has its own level sequence and its own upgrade levels per truck.
enum class GameRegime : int32_t { Story = 0, Career = 1 };
TAIGA_ENUM(GameRegime, Story, Career)

}  // namespace taiga
