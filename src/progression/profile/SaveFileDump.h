#pragma once

#include <ostream>
#include <string>

#include "progression/profile/GameData.h"

namespace taiga {

/// `taiga-haul --inspect-save FILE`: prints the save record at `path` as JSON to `out` and returns
/// 0; for a missing file prints one line to `err` and returns 1; for a rejected file prints one line
/// with the reason to `err` and returns 2. The file is never changed or moved.
int InspectSaveFile(const std::string& path, std::ostream& out, std::ostream& err);

/// Writes `data` as a JSON object, fields in stored order, truck types by name.
void WriteGameDataJson(const GameData& data, std::ostream& out);

}  // namespace taiga
