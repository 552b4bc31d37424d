/*
 * Sets the sleep threshold once, on the first frame; an object without a body is left as it is.
 */
#include "equipment/LoggingTruckLog.h"

#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(LoggingTruckLog)

void LoggingTruckLog::Reflect(TypeBuilder<LoggingTruckLog>& t) { TAIGA_FIELDS(t, LoggingTruckLog, rigid); }

void LoggingTruckLog::OnFirstFrame() {
  rigid = GetComponent<RigidBody>();
  if (rigid) rigid->sleepThreshold = kSleepThreshold;
}

}  // namespace taiga
