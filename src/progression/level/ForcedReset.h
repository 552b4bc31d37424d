#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Reloads the current scene when the input button "ResetObject" goes down.
class ForcedReset : public Component {
  TAIGA_COMPONENT(ForcedReset)
 public:
  void OnFrame() override;
};

}  // namespace taiga
