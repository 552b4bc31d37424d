/*
 * Registers the world text and its fields; drawing happens elsewhere.
 */
#include "platform/render/components/TextMesh.h"

namespace taiga {

TAIGA_REGISTER(TextMesh)

void TextMesh::Reflect(TypeBuilder<TextMesh>& t) {
  TAIGA_FIELDS(t, TextMesh, text, style, sortingOrder);
}

}  // namespace taiga
