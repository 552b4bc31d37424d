/*
 * Registers the flare and its fields; nothing here draws it.
 */
#include "platform/render/components/LensFlare.h"

namespace taiga {

TAIGA_REGISTER(LensFlare)

void LensFlare::Reflect(TypeBuilder<LensFlare>& t) {
  TAIGA_FIELDS(t, LensFlare, brightness, color, size);
}

}  // namespace taiga
