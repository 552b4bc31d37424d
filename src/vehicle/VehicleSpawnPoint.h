#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

/// A start position of a test scene: builds the truck prefab named by the `--truck` setting (or
/// `defaultTruck`) here as the player's truck and hands it to the chase camera.
class VehicleSpawnPoint : public Component {
  TAIGA_COMPONENT(VehicleSpawnPoint)
 public:
  std::string defaultTruck = "UAZ";  ///< prefab name used when no truck is asked for
  bool useTouchControls = true;      ///< the truck reads the scene's touch controls (mobileController)
  bool showSteeringChangers = false; ///< the truck shows its tilt / on-screen wheel switch buttons
  Ref<SceneObject> spawned;          ///< the truck built here

  static void Reflect(TypeBuilder<VehicleSpawnPoint>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  /// The prefab to build: the engine's truck setting, else defaultTruck.
  std::string TruckName() const;
};

}  // namespace taiga
