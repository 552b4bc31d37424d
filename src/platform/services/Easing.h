#pragma once

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// The shape of a tween over its duration.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCirc, OutBack };
TAIGA_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCirc, OutBack)

/// The eased fraction for a linear fraction t (clamped to 0..1); 0 gives 0 and 1 gives 1 for every ease.
float Evaluate(Ease ease, float t);

}  // namespace taiga
