#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A trigger volume at a town limit: when the player's vehicle enters it, every traffic car takes its
/// town (`inCity`) or highway speed and the traffic radius follows (TrafficManager::UpdateSpeeds).
class TownLimitTrigger : public Component {
  TAIGA_COMPONENT(TownLimitTrigger)
 public:
  bool inCity = true;  ///< the speeds this limit switches to

  static void Reflect(TypeBuilder<TownLimitTrigger>& t);
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace taiga
