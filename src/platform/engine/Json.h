#pragma once

// The one place the JSON library enters: game code uses taiga::Json through this header.
#include <nlohmann/json.hpp>

namespace taiga {
using Json = nlohmann::json;
}  // namespace taiga
