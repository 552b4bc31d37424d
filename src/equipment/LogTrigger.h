#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Trigger volume on a load bed: a cargo piece entering becomes a child of this object (keeping its world
/// pose) and rides along; one leaving goes under the parent of the player's vehicle (not back where it
/// came from). The parent relation is the only state.
class LogTrigger : public Component {
  TAIGA_COMPONENT(LogTrigger)
 public:
  static void Reflect(TypeBuilder<LogTrigger>& t);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;
};

}  // namespace taiga
