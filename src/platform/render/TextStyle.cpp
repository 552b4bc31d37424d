/*
 * Lists the text style's fields for the reflection system by name.
 */
#include "platform/render/TextStyle.h"

namespace taiga {

void TextStyle::Reflect(TypeBuilder<TextStyle>& t) {
  TAIGA_FIELDS(t, TextStyle, characterSize, fontSize, lineSpacing, anchor, color);
}

}  // namespace taiga
