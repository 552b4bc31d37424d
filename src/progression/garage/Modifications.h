#pragma once

#include "platform/engine/Api.h"

namespace taiga {

struct PlayerCar;
class VdxCarControllerV2;

/// Turns the profile's upgrade levels of a truck into changes of its controller when a level starts: on
/// the truck's first frame it works out the engine, brake and steering changes from the levels of the
/// current mode and hands them to DoModification(), which the crane trucks replace. Sits on the truck
/// object beside its VdxCarControllerV2. The field names are the contract with truck content.
///
/// The levels read are those of the truck actually driven: the profile entry of the type of the CarView
/// on this truck (or above it); without one, the mission's truck in Story mode and the profile's current
/// truck in Career mode.
class Modifications : public Component {
  TAIGA_COMPONENT(Modifications)
 public:
  Ref<VdxCarControllerV2> vdx;    ///< the truck controller on the same object, found on the first frame
  float engineModification = 0;   ///< N m added to engineTorque: torque x engine level x 0.05
  float brakeModification = 0;    ///< N m added to brake: brake x brake level x 0.05
  float steerModification = 0;    ///< steering level / 10 (0.1 at level 1, 1.1 at level 11)

  /// Share of the controller's torque or brake one upgrade level adds.
  static constexpr float kPerLevel = 0.05f;
  /// Steering levels per unit of steering help.
  static constexpr float kSteerLevelsPerUnit = 10;

  static void Reflect(TypeBuilder<Modifications>& t);
  void OnFirstFrame() override;

  /// The profile truck whose levels apply to this truck (see the class note), or nullptr.
  PlayerCar* DrivenTruck() const;
  /// Works out the three changes from `car`'s levels in the current mode and the controller's values.
  void Compute(const PlayerCar& car);

 protected:
  /// Applies the changes: steerHelper = steerModification; engineTorque and brake grow by theirs.
  virtual void DoModification();
  /// The part every truck shares: engine torque and brake torque grow by their changes.
  void AddEngineAndBrake();
};

}  // namespace taiga
