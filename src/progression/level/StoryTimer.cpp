/*
 * Registers StoryTimer as derived from MissionTimer, which supplies its fields and countdown.
 */
#include "progression/level/StoryTimer.h"

namespace taiga {

TAIGA_REGISTER_DERIVED(StoryTimer, MissionTimer)

}  // namespace taiga
