/*
 * Shows mission text by activating the panel and writing to the label found inside it.
 */
#include "progression/level/TextManager.h"

namespace taiga {

TAIGA_REGISTER(TextManager)

void TextManager::Reflect(TypeBuilder<TextManager>& t) {
  TAIGA_FIELDS(t, TextManager, textObject, textMessage);
}

void TextManager::OnFirstFrame() {
  if (textObject) textMessage = textObject->GetComponentInChildren<UiText>(true);
}

void TextManager::ShowText(const std::string& text) {
  if (text.empty() || !textObject) return;
  textObject->SetActive(true);
  // Looks the label up again instead of using `textMessage`, which is not filled in until this
  // component's first frame.
  if (UiText* label = textObject->GetComponentInChildren<UiText>(true)) label->text = text;
}

}  // namespace taiga
