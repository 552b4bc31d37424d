#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A marker scene content places on UI objects; it has no fields and no behaviour.
class AutoHide : public Component {
  TAIGA_COMPONENT(AutoHide)
};

}  // namespace taiga
