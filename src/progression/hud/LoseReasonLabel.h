#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// On the lose screen: shows why the level was lost (LoseReason) each time the screen is shown. A loss
/// without a recorded cause while the cargo-lost message is up reads as lost cargo.
class LoseReasonLabel : public Component {
  TAIGA_COMPONENT(LoseReasonLabel)
 public:
  Ref<UiText> label;  ///< the reason line; none: the label on this object

  static void Reflect(TypeBuilder<LoseReasonLabel>& t);
  void OnEnabled() override;
};

}  // namespace taiga
