/*
 * Looks up the notifier once, on the first frame; `logs` is only exposed to content.
 */
#include "equipment/LogKostil.h"

#include "equipment/CarEvacuation.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(LogKostil)

void LogKostil::Reflect(TypeBuilder<LogKostil>& t) { TAIGA_FIELDS(t, LogKostil, ce, logs); }

void LogKostil::OnFirstFrame() { ce = GetComponent<CarEvacuation>(); }

}  // namespace taiga
