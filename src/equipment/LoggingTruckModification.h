#pragma once

#include "progression/garage/Modifications.h"

namespace taiga {

/// The logging truck's upgrades: engine and brake torque grow as on every truck, but the steering upgrade
/// speeds up the crane instead of adding steering help: the LoggingTruckManipulator's sensitivity grows by
/// steerModification / 5 (the crane on the truck's own object, or on the crane object under it). It takes
/// the place of the plain Modifications its truck's prefab carries, so the upgrades apply once.
class LoggingTruckModification : public Modifications {
  TAIGA_COMPONENT(LoggingTruckModification)
 public:
  /// Steering levels' share that goes to the crane's sensitivity.
  static constexpr float kCraneShare = 1.0f / 5.0f;

  void OnCreated() override;

 protected:
  void DoModification() override;
};

}  // namespace taiga
