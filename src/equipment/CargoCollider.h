#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Trigger volume around a truck's load space. In a log or barrel delivery, every cargo piece that leaves
/// it ends the level two seconds later (scheduled call "GameOver"), even when it falls back in meanwhile:
/// each piece that leaves schedules a call of its own.
class CargoCollider : public Component {
  TAIGA_COMPONENT(CargoCollider)
 public:
  static constexpr float kGraceSeconds = 2;  ///< between the piece leaving and the level ending

  static void Reflect(TypeBuilder<CargoCollider>& t);
  void OnTriggerLeave(Collider& other) override;
  /// The scheduled end of the level: the level controller's GameOver.
  void GameOver();
};

}  // namespace taiga
