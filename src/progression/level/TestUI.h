#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// Development builds: shows the level number and the mode on two labels. Release builds leave them.
class TestUI : public Component {
  TAIGA_COMPONENT(TestUI)
 public:
  Ref<UiText> lvl;     ///< "LEVEL:" and the level number
  Ref<UiText> regime;  ///< "REGIME:" and the mode name

  static void Reflect(TypeBuilder<TestUI>& t);
  void OnFirstFrame() override;
};

}  // namespace taiga
