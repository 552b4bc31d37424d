#include "platform/render/components/TextMesh.h"

namespace taiga {

TAIGA_REGISTER(TextMesh)

void TextMesh::Reflect(TypeBuilder<TextMesh>& t) {
  t.Field("text", &TextMesh::text).Field("style", &TextMesh::style).Field("sortingOrder", &TextMesh::sortingOrder);
}

}  // namespace taiga
