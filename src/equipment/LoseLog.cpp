/*
 * Registers a component that has no fields and no behaviour.
 */
#include "equipment/LoseLog.h"

namespace taiga {

TAIGA_REGISTER(LoseLog)

void LoseLog::Reflect(TypeBuilder<LoseLog>&) {}

}  // namespace taiga
