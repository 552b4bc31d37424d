#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/Api.h"
#include "vehicle/VehiclePlatform.h"

namespace taiga {

class VdxCarControllerV2;

/// Spins the wheel models of a prop vehicle whose wheels are not steered: each model of
/// WheelsWithoutSteer turns about its local x axis with the collider at the same index of wheelColliders,
/// every frame. Field names are the contract with content.
class CarWheelRotator : public Component {
  TAIGA_COMPONENT(CarWheelRotator)
 public:
  std::vector<Ref<Transform>> WheelsWithoutSteer;  ///< wheel models
  std::vector<Ref<WheelCollider>> wheelColliders;  ///< parallel to WheelsWithoutSteer
  float maxTorque = 60;                            ///< N m; content value, not read
  float maxSteeringAngle = 30;                     ///< degrees; content value, not read
  Ref<VdxCarControllerV2> playerCarController;     ///< the player's truck (first frame)

  static void Reflect(TypeBuilder<CarWheelRotator>& t);
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::unordered_map<Transform*, Ref<WheelCollider>> wheels_;  ///< model -> its collider
};

}  // namespace taiga
