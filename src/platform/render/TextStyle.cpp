#include "platform/render/TextStyle.h"

namespace taiga {

void TextStyle::Reflect(TypeBuilder<TextStyle>& t) {
  t.Field("characterSize", &TextStyle::characterSize)
      .Field("fontSize", &TextStyle::fontSize)
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("anchor", &TextStyle::anchor)
      .Field("color", &TextStyle::color);
}

}  // namespace taiga
