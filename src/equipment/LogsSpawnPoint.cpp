/*
 * Exposes a position and a rotation to content, without behaviour.
 */
#include "equipment/LogsSpawnPoint.h"

namespace taiga {

TAIGA_REGISTER(LogsSpawnPoint)

void LogsSpawnPoint::Reflect(TypeBuilder<LogsSpawnPoint>& t) {
  TAIGA_FIELDS(t, LogsSpawnPoint, spawnPos, spawnRot);
}

}  // namespace taiga
