#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// On a cargo log that must never touch the ground (content names the component "Log"; the class is
/// CargoLog because the engine's log already has that name): a collision with the object named "Terrain" (by
/// name, not tag) ends the level at once, shows the lost-log message and hides every tow rope. Each such
/// collision does it again.
class CargoLog : public Component {
  TAIGA_COMPONENT(CargoLog)
 public:
  static void Reflect(TypeBuilder<CargoLog>& t);
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace taiga
