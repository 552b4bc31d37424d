#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A trigger volume around a traffic spawn point: when the player's vehicle enters it, the traffic
/// manager remembers the point and tries to spawn a car there (AddCar).
class TrafficSpawnTrigger : public Component {
  TAIGA_COMPONENT(TrafficSpawnTrigger)
 public:
  Ref<Transform> spawnNode;  ///< the road node cars start at; empty: this object

  static void Reflect(TypeBuilder<TrafficSpawnTrigger>& t);
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace taiga
