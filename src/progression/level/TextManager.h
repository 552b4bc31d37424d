#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// Shows the mission text: a panel object holding a text label.
class TextManager : public Component {
  TAIGA_COMPONENT(TextManager)
 public:
  Ref<SceneObject> textObject;  ///< the panel holding the label
  Ref<UiText> textMessage;      ///< the label in `textObject` or its children, found on the first frame

  static void Reflect(TypeBuilder<TextManager>& t);
  void OnFirstFrame() override;
  /// Shows `text` in the panel; an empty text changes nothing.
  void ShowText(const std::string& text);
};

}  // namespace taiga
