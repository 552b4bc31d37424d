/*
 * Registers Timer as derived from MissionTimer, which supplies its fields and countdown.
 */
#include "progression/level/Timer.h"

namespace taiga {

TAIGA_REGISTER_DERIVED(Timer, MissionTimer)

}  // namespace taiga
