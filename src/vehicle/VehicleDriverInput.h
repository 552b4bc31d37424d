#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace taiga {

class VdxCarControllerV2;
class SceneObject;
struct PointerEventData;

/// The driver's intent as the truck's inputs: keyboard axes every frame, one of the two touch-control
/// families and tilt or the on-screen steering wheel every physics step, and the arrangement of the touch
/// controls when the steering scheme changes.
class VehicleDriverInput {
 public:
  /// Desktop keys and axes ("Vertical", "Horizontal", "Jump", "Fire2", the "Engine" button: key I unless rebound), every frame.
  static void KeyboardControlling(VdxCarControllerV2& car, float dt);
  /// The VdxUIController pedals and arrows, every physics step.
  static void UIControlling(VdxCarControllerV2& car);
  /// The VdxNGUIController pedals and arrows, every physics step (no handbrake hysteresis).
  static void NGUIControlling(VdxCarControllerV2& car);
  /// Ends the driven truck's `holdAtStart` for good at the first press of the gas or the brake. Every
  /// physics step, after the inputs are read (the braking step holds the truck until then).
  static void HoldAtStart(VdxCarControllerV2& car);
  /// Tilt or on-screen wheel steering, after the touch controls.
  static void MobileSteeringInputs(VdxCarControllerV2& car);
  /// Shows and places the touch controls for the steering scheme (every frame, overlay step).
  static void ArrangeTouchControls(VdxCarControllerV2& car);

  /// Where a touch control is: its rectangle's pivot on the canvas (x, y, 0) for UI objects, else its
  /// world position.
  static Vector3 ControlPosition(const SceneObject& control);
  /// Moves a touch control so that ControlPosition becomes `position`.
  static void MoveControl(SceneObject& control, Vector3 position);

  /// Finds the on-screen wheel's parts once its image exists.
  static void SteeringWheelInit(VdxCarControllerV2& car);
  /// Adds the pointer handlers (down, drag, end of drag) to the wheel's event trigger.
  static void SteeringWheelEventsInit(VdxCarControllerV2& car);
  /// Turns, returns and shows the on-screen wheel, every physics step under canControl.
  static void SteeringWheelControlling(VdxCarControllerV2& car);
  /// The wheel reacting to a touch: pressed (`pressed` true) or dragged to `position` (screen pixels).
  static void SteeringWheelPointer(VdxCarControllerV2& car, Vector2 position, bool pressed);
  /// One step of the wheel angle: held (turns by the touch's angle change) or released (returns).
  static void StepSteeringWheelAngle(VdxCarControllerV2& car);

  /// Unsigned angle (degrees, 0..180) between screen up and the direction from `center` to `point`.
  static float AngleFromUp(Vector2 center, Vector2 point);
  /// angle / maximum as steering input: two decimals, halves to even.
  static float SteeringWheelInput(float angle, float maximum);
};

}  // namespace taiga
