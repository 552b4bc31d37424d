#pragma once

#include "progression/level/MissionTimer.h"

namespace taiga {

/// The Story-mode mission clock.
class StoryTimer : public MissionTimer {
  TAIGA_COMPONENT(StoryTimer)
 public:
  GameRegime mode() const override { return GameRegime::Story; }
};

}  // namespace taiga
