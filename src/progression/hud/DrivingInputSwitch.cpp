/*
 * Decides each frame whether the player's truck obeys the touch controls, by writing its
 * mobileController. Touch is tested before the keys, so it wins when both are used in one frame;
 * with neither, the last choice stands. The choice is kept here and written every frame, so it
 * carries over when the player's truck changes.
 */
#include "progression/hud/DrivingInputSwitch.h"

#include "progression/hud/PlayerVehicle.h"
#include "controls/VdxUIController.h"
#include "platform/input/Input.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(DrivingInputSwitch)

void DrivingInputSwitch::Reflect(TypeBuilder<DrivingInputSwitch>& t) {
  TAIGA_FIELDS(t, DrivingInputSwitch, touchAtStart);
}

void DrivingInputSwitch::OnCreated() {
  touchActive_ = touchAtStart;
  // Trucks look for their touch controls on their first frame, and only when set to use them.
  for (VdxCarControllerV2* car : Engine::Current().FindObjectsOfType<VdxCarControllerV2>(true))
    if (!car->AIController) car->mobileController = true;
}

bool DrivingInputSwitch::TouchUsed() const {
  bool fingerDown = false;
  for (const Pointer& p : Input::pointers()) fingerDown = fingerDown || p.down;
  // A control or steering wheel still marked as pressed does not count once no pointer is down.
  if (!fingerDown) return false;
  for (VdxUIController* control : GetComponentsInChildren<VdxUIController>())
    if (control->pressing) return true;
  const VdxCarControllerV2* car = FindPlayerVehicle();
  return car && car->steeringWheelPressed;
}

bool DrivingInputSwitch::KeysUsed() {
  return Input::GetAxisRaw("Vertical") != 0 || Input::GetAxisRaw("Horizontal") != 0 || Input::GetButton("Jump");
}

void DrivingInputSwitch::OnFrame() {
  if (TouchUsed()) touchActive_ = true;
  else if (KeysUsed()) touchActive_ = false;
  if (VdxCarControllerV2* car = FindPlayerVehicle()) car->mobileController = touchActive_;
}

}  // namespace taiga
