#include "equipment/LogKostil.h"

#include "equipment/CarEvacuation.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(LogKostil)

void LogKostil::Reflect(TypeBuilder<LogKostil>& t) { t.Field("ce", &LogKostil::ce).Field("logs", &LogKostil::logs); }

void LogKostil::OnFirstFrame() { ce = GetComponent<CarEvacuation>(); }

}  // namespace taiga
