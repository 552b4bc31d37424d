#include "equipment/LogsSpawnPoint.h"

namespace taiga {

TAIGA_REGISTER(LogsSpawnPoint)

void LogsSpawnPoint::Reflect(TypeBuilder<LogsSpawnPoint>& t) {
  t.Field("spawnPos", &LogsSpawnPoint::spawnPos).Field("spawnRot", &LogsSpawnPoint::spawnRot);
}

}  // namespace taiga
