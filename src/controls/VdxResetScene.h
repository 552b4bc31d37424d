#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Loads the current scene again when R is released.
class VdxResetScene : public Component {
  TAIGA_COMPONENT(VdxResetScene)
 public:
  void OnFrame() override;
};

}  // namespace taiga
