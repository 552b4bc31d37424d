#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class RigidBody;

/// On a log of the logging truck: on its first frame it finds the log's body and lowers its sleep
/// threshold to 0.1, so a log that comes to rest stops costing simulation time.
class LoggingTruckLog : public Component {
  TAIGA_COMPONENT(LoggingTruckLog)
 public:
  Ref<RigidBody> rigid;  ///< the body on this object

  static constexpr float kSleepThreshold = 0.1f;

  static void Reflect(TypeBuilder<LoggingTruckLog>& t);
  void OnFirstFrame() override;
};

}  // namespace taiga
