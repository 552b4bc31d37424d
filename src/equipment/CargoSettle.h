#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class RigidBody;

/// On a cargo piece that a level puts on a truck's bed (a barrel, a delivery log): while the truck it rides
/// on is still landing on its wheels, the piece is held in its place on the bed (kinematic, carried by the
/// truck), and it is let go onto the bed once the truck stands still. A level starts the truck above the
/// ground at its start marker; a load that fell with it was thrown about when it landed (barrels fell
/// over on a slope, logs rolled to one side). A piece not on a moving body (a pile on the ground) is
/// left alone; the piece keeps the truck's motion when let go, so a truck driven off at once loses
/// nothing.
class CargoSettle : public Component {
  TAIGA_COMPONENT(CargoSettle)
 public:
  float settleSpeed = 0.1f;  ///< m/s (and rad/s): the truck counts as standing below this
  float settleTime = 0.3f;   ///< s the truck must stand before the load is let go
  float maxWait = 4;         ///< s after which the load is let go in any case

  static void Reflect(TypeBuilder<CargoSettle>& t);
  void OnEnabled() override;
  void OnPhysicsStep() override;
  /// Whether the piece is still held on the truck.
  bool holding() const { return holding_; }

 private:
  void Release();

  Ref<RigidBody> body_, carrier_;
  bool holding_ = false;
  float waited_ = 0, standing_ = 0;
};

}  // namespace taiga
