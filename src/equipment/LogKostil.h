#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class CarEvacuation;
class RigidBody;

/// Holds the collision notifier of its object (found on the first frame) and a list of log bodies for
/// scene content; it does nothing else.
class LogKostil : public Component {
  TAIGA_COMPONENT(LogKostil)
 public:
  Ref<CarEvacuation> ce;               ///< the notifier on this object
  std::vector<Ref<RigidBody>> logs;    ///< kept for scene content

  static void Reflect(TypeBuilder<LogKostil>& t);
  void OnFirstFrame() override;
};

}  // namespace taiga
