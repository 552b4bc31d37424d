/*
 * Removes the whole object, not just this component, on disabling.
 */
#include "equipment/LogDestroy.h"

namespace taiga {

TAIGA_REGISTER(LogDestroy)

void LogDestroy::Reflect(TypeBuilder<LogDestroy>&) {}

void LogDestroy::OnDisabled() { Destroy(&object()); }

}  // namespace taiga
