#pragma once

// The JSON value type by name only, for headers: declarations may take and return taiga::Json, code that
// reads or builds values includes platform/engine/Json.h.
#include <nlohmann/json_fwd.hpp>

namespace taiga {
using Json = nlohmann::json;
}  // namespace taiga
