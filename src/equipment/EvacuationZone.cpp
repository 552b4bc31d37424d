/*
 * Registers a component with no reflected fields and no behaviour.
 */
#include "equipment/EvacuationZone.h"

namespace taiga {

TAIGA_REGISTER(EvacuationZone)

void EvacuationZone::Reflect(TypeBuilder<EvacuationZone>&) {}

}  // namespace taiga
