#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class CarAI;

/// A container for the level's traffic cars: on its first frame it takes the player's truck from the
/// running level, collects every CarAI on its object and below (in order, with their transforms and
/// objects) and starts a routine that, twice a second, switches the renderers of cars beyond the main
/// camera's draw distance off, and on again when they come back within it.
class CarOptimizer : public Component {
  TAIGA_COMPONENT(CarOptimizer)
 public:
  Ref<Transform> player;
  std::vector<Ref<Transform>> children;
  std::vector<Ref<SceneObject>> childrenGameobjecs;
  std::vector<Ref<CarAI>> carAI;

  static constexpr float kPeriod = 0.5f;  ///< s between distance checks

  static void Reflect(TypeBuilder<CarOptimizer>& t);
  void OnFirstFrame() override;
  /// One distance check now.
  void Optimize();

 private:
  Routine DistanceOptimisation();
};

}  // namespace taiga
