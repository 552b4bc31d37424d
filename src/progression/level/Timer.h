#pragma once

#include "progression/level/MissionTimer.h"

namespace taiga {

/// The Career-mode mission clock (the towing controller writes its `residualTime`).
class Timer : public MissionTimer {
  TAIGA_COMPONENT(Timer)
 public:
  GameRegime mode() const override { return GameRegime::Career; }
};

}  // namespace taiga
