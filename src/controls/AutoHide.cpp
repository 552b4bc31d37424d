#include "controls/AutoHide.h"

namespace taiga {

TAIGA_REGISTER(AutoHide)

}  // namespace taiga
