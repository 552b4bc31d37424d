#pragma once

#include "core/GameRegime.h"

namespace taiga {

/// Sets up the profile for a level as the menu's go button does: creates the profile object when none
/// exists yet (it is kept across scenes), sets the mode and the level number, makes sure a Career level
/// has a current truck (the first owned one, as the garage would) and saves.
void PrepareLevelStart(GameRegime mode, int level);

/// `--mode story|career --level N`: PrepareLevelStart, then loads the "game" scene now. False when the
/// scene cannot be loaded.
bool StartLevelFromCommandLine(GameRegime mode, int level);

}  // namespace taiga
