#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Marker of a place where scene content puts logs; no logic reads it.
class LogsSpawnPoint : public Component {
  TAIGA_COMPONENT(LogsSpawnPoint)
 public:
  Vector3 spawnPos;  ///< m
  Vector3 spawnRot;  ///< Euler degrees

  static void Reflect(TypeBuilder<LogsSpawnPoint>& t);
};

}  // namespace taiga
