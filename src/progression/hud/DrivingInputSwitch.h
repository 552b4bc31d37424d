#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Lets every level be driven by touch, keyboard or gamepad alike. When created it turns the touch
/// controls on for the trucks of the scene, so each finds the on-screen pedals, arrows and wheel when it
/// starts; then, every frame, the device used last drives the player's truck: a finger on a driving
/// control (or on the steering wheel) switches the truck to the touch controls, the keyboard's or a
/// gamepad's driving axes switch it back to them. Sits on the in-level interface.
class DrivingInputSwitch : public Component {
  TAIGA_COMPONENT(DrivingInputSwitch)
 public:
  bool touchAtStart = true;  ///< the truck starts on the touch controls (as on a phone)

  static void Reflect(TypeBuilder<DrivingInputSwitch>& t);
  void OnCreated() override;
  void OnFrame() override;

  /// Whether the player's truck drives from the touch controls now.
  bool touchActive() const { return touchActive_; }

 private:
  bool TouchUsed() const;
  static bool KeysUsed();

  bool touchActive_ = true;
};

}  // namespace taiga
