#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

class ConfigurableJoint;
class HeadLights;

/// A start position of a test scene: builds the truck prefab named by the `--truck` setting (or
/// `defaultTruck`) here as the player's truck, registers it with the level controller when the scene has
/// one, couples the trailer of `trailerJoint` behind it, and hands it to the chase camera.
class VehicleSpawnPoint : public Component {
  TAIGA_COMPONENT(VehicleSpawnPoint)
 public:
  std::string defaultTruck = "UAZ";  ///< prefab name used when no truck is asked for
  bool useTouchControls = true;      ///< the truck reads the scene's touch controls (mobileController)
  bool showSteeringChangers = false; ///< the truck shows its tilt / on-screen wheel switch buttons
  Ref<HeadLights> headlightSwitch;  ///< the cab's headlight switch, given the spawned truck's lights; may be absent
  Ref<ConfigurableJoint> trailerJoint;  ///< a trailer's hitch joint to couple to the truck; may be absent
  Ref<SceneObject> spawned;          ///< the truck built here

  static void Reflect(TypeBuilder<VehicleSpawnPoint>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  /// The prefab to build: the engine's truck setting, else defaultTruck.
  std::string TruckName() const;

 private:
  /// Puts the trailer straight behind `truck` with its hitch anchor at the rear of the truck's body box
  /// (the trailer keeps its height above the truck's) and connects the joint to the truck's body.
  void CoupleTrailer(SceneObject& truck);
};

}  // namespace taiga
