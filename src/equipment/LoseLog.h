#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Marker on a lost-log object; no behaviour.
class LoseLog : public Component {
  TAIGA_COMPONENT(LoseLog)
 public:
  static void Reflect(TypeBuilder<LoseLog>& t);
};

}  // namespace taiga
