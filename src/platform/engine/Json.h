#pragma once

// The one place the JSON library enters: game code uses taiga::Json through this header (headers that only
// name the type include platform/engine/JsonFwd.h).
#include <nlohmann/json.hpp>

#include "platform/engine/JsonFwd.h"
