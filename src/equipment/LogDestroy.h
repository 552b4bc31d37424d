#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// On a temporary log object: switching it off (or deactivating its object) destroys the object.
class LogDestroy : public Component {
  TAIGA_COMPONENT(LogDestroy)
 public:
  static void Reflect(TypeBuilder<LogDestroy>& t);
  void OnDisabled() override;
};

}  // namespace taiga
