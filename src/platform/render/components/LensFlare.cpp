#include "platform/render/components/LensFlare.h"

namespace taiga {

TAIGA_REGISTER(LensFlare)

void LensFlare::Reflect(TypeBuilder<LensFlare>& t) {
  t.Field("brightness", &LensFlare::brightness).Field("color", &LensFlare::color).Field("size", &LensFlare::size);
}

}  // namespace taiga
