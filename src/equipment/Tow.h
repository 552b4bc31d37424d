#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A tow tip's trigger volume: remembers the vehicle tagged "CarToEvacuate" touching it; one leaving
/// clears it, whichever vehicle it was.
class Tow : public Component {
  TAIGA_COMPONENT(Tow)
 public:
  Ref<SceneObject> carToEvacuate;  ///< the vehicle at this tip, or none

  static void Reflect(TypeBuilder<Tow>& t);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;
};

}  // namespace taiga
