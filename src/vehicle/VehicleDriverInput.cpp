/*
 * Turns keys, touch controls, tilt and the on-screen wheel into the truck's gas, brake, handbrake,
 * steering and boost inputs. The keyboard path eases its values in, while the touch paths write
 * them directly and leave steering alone when tilt or the wheel is chosen; MobileSteeringInputs
 * then fills it in. The on-screen wheel works in two stages: pointer handlers store the touch on
 * the truck, and StepSteeringWheelAngle later turns that stored touch into an angle.
 * SteeringWheelInit must come first, as it finds the wheel's parts and centre.
 */
#include "vehicle/VehicleDriverInput.h"

#include "controls/VdxNGUIController.h"
#include "controls/VdxUIController.h"
#include "platform/input/Input.h"
#include "platform/ui/Overlay.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {
constexpr float kPressed = VdxCarControllerV2::kPedalPressed;
constexpr float kHandbrakeRelease = 0.9f;
constexpr float kMaxBoost = 2.5f;

// A control that is not assigned reads as unpressed, so callers need no null tests.
float Value(const Ref<VdxUIController>& c) { return c ? c->input : 0.0f; }
float Value(const Ref<VdxNGUIController>& c) { return c ? c->input : 0.0f; }

template <class C>
void SetButtonActive(const Ref<C>& button, bool active) {
  if (button && button->object().activeSelf() != active) button->object().SetActive(active);
}
}  // namespace

void VehicleDriverInput::KeyboardControlling(VdxCarControllerV2& car, float dt) {
  if (Input::GetButtonDown("Engine")) car.KillOrStartEngine();
  float vertical = Input::GetAxis("Vertical");
  // One axis serves both pedals: +0.6 aims the gas at 0.6 and the brake at 0, and -0.6 the
  // reverse. During a gear change the gas eases towards 0 whatever the key.
  car.gasInput = Mathf::Lerp(car.gasInput, car.changingGear ? 0.0f : Mathf::Clamp01(vertical), dt * 10);
  car.brakeInput = Mathf::Lerp(car.brakeInput, -Mathf::Clamp(vertical, -1.0f, 0.0f), dt * 10);
  car.handbrakeInput = Input::GetAxis("Jump");
  car.steerInput = Mathf::Lerp(car.steerInput, Input::GetAxis("Horizontal"), dt * 20);
  // The drive torque is multiplied by this, so 1 means no boost, not 0.
  car.boostInput = Input::GetButton("Fire2") ? kMaxBoost : 1.0f;
}

void VehicleDriverInput::UIControlling(VdxCarControllerV2& car) {
  car.gasInput = car.changingGear ? 0.0f : Value(car.gasPedalUI);
  car.brakeInput = Value(car.brakePedalUI);
  // Tilt and wheel steering own steerInput; writing the arrows here would put their value in its
  // place. Both arrows held equally cancel out.
  if (!car.useAccelerometerForSteer && !car.steeringWheelControl)
    car.steerInput = Value(car.rightArrowUI) - Value(car.leftArrowUI);
  float handbrake = Value(car.handbrakeUI);
  // The press test comes first and wins. A value that meets neither test leaves the handbrake as
  // it was.
  if (handbrake > kPressed) car.handbrakeInput = 1;
  else if (handbrake < kHandbrakeRelease) car.handbrakeInput = 0;
  // Doubled, then held to 1..2.5: an input of 0.3 gives 0.6 and so stays at 1, while 1 gives 2.
  if (car.boostUI) car.boostInput = Mathf::Clamp(car.boostUI->input * 2, 1.0f, kMaxBoost);
}

void VehicleDriverInput::NGUIControlling(VdxCarControllerV2& car) {
  car.gasInput = car.changingGear ? 0.0f : Value(car.gasPedalNGUI);
  car.brakeInput = Value(car.brakePedalNGUI);
  if (!car.useAccelerometerForSteer && !car.steeringWheelControl)
    car.steerInput = Value(car.rightArrowNGUI) - Value(car.leftArrowNGUI);
  car.handbrakeInput = Value(car.handbrakeNGUI) > kPressed ? 1.0f : 0.0f;
  if (car.boostNGUI) car.boostInput = Mathf::Clamp(car.boostNGUI->input * 2, 1.0f, kMaxBoost);
}

void VehicleDriverInput::HoldAtStart(VdxCarControllerV2& car) {
  if (car.holdAtStart && (car.gasInput > kPressed || car.brakeInput > kPressed)) car.holdAtStart = false;
}

void VehicleDriverInput::MobileSteeringInputs(VdxCarControllerV2& car) {
  // Tilt wins when both steering schemes are switched on.
  if (car.useAccelerometerForSteer) car.steerInput = Input::acceleration().x * car.gyroTiltMultiplier;
  else if (car.steeringWheelControl) car.steerInput = car.GetSteeringWheelInput();
}

void VehicleDriverInput::ArrangeTouchControls(VdxCarControllerV2& car) {
  bool ngui = car._mobileControllerType == MobileGUIType::NGUIController;
  // Generic because the two control families have different types but follow the same layout
  // rules.
  auto arrange = [&](auto& gas, auto& brakePedal, auto& left, auto& right, auto& handbrake) {
    if (car.useAccelerometerForSteer && car.mobileController) {
      SetButtonActive(left, false);
      SetButtonActive(right, false);
      SetButtonActive(handbrake, true);
      // Tilt needs no arrows, so the brake pedal takes the left arrow's place. A hidden arrow
      // still gives its position.
      if (brakePedal && left) MoveControl(brakePedal->object(), ControlPosition(left->object()));
      // Also keeps the wheel test below from running in tilt mode.
      car.steeringWheelControl = false;
    } else if (car.mobileController) {
      SetButtonActive(gas, true);
      SetButtonActive(brakePedal, true);
      SetButtonActive(left, true);
      SetButtonActive(right, true);
      SetButtonActive(handbrake, true);
      // Undoes the move made for tilt steering once that scheme is off.
      if (brakePedal) MoveControl(brakePedal->object(), car.defbrakePedalPosition);
    }
    // Must follow the branch above, which shows the arrows that wheel steering hides.
    if (car.steeringWheelControl && car.mobileController) {
      SetButtonActive(left, false);
      SetButtonActive(right, false);
    }
  };
  if (ngui) arrange(car.gasPedalNGUI, car.brakePedalNGUI, car.leftArrowNGUI, car.rightArrowNGUI, car.handbrakeNGUI);
  else arrange(car.gasPedalUI, car.brakePedalUI, car.leftArrowUI, car.rightArrowUI, car.handbrakeUI);
  // The controls are already arranged by now, so a scheme switched by these buttons shows from the
  // next call.
  if (!car.showMobileControllerChangerButtons) return;
  float x = float(Overlay::screenWidth() - 275), mid = Overlay::screenHeight() / 2.0f;
  if (Overlay::Button({x, mid - 35, 250, 50}, "Use Accelerometer \n For Steer"))
    car.useAccelerometerForSteer = !car.useAccelerometerForSteer;
  if (Overlay::Button({x, mid + 35, 250, 50}, "Use Steering Wheel \n For Steer"))
    car.steeringWheelControl = !car.steeringWheelControl;
}

Vector3 VehicleDriverInput::ControlPosition(const SceneObject& control) {
  if (const RectTransform* rect = control.GetComponent<RectTransform>()) {
    Vector2 p = rect->position();
    return {p.x, p.y, 0};
  }
  return control.transform().position();
}

void VehicleDriverInput::MoveControl(SceneObject& control, Vector3 position) {
  // UI controls move by their anchored position: the canvas layout, not the transform, places them.
  if (RectTransform* rect = control.GetComponent<RectTransform>()) {
    Vector2 now = rect->position();
    // Shifts by the difference, so the two coordinate origins need not agree: from (100, 50) to
    // (160, 50) adds (60, 0). Nothing is written when the control is already there.
    if (now != Vector2{position.x, position.y}) rect->anchoredPosition += Vector2{position.x, position.y} - now;
    return;
  }
  control.transform().SetPosition(position);
}

// ---- On-screen steering wheel ----------------------------------------------------------------------

float VehicleDriverInput::AngleFromUp(Vector2 center, Vector2 point) {
  // UI coordinates grow downwards, so screen up is -y.
  return Vector2::Angle(Vector2{0, -1}, point - center);
}

float VehicleDriverInput::SteeringWheelInput(float angle, float maximum) {
  // Avoids dividing by zero. Otherwise an angle of 100 out of 270 gives 0.37.
  if (maximum == 0) return 0.0f;
  return Mathf::Round(angle / maximum * 100) / 100;
}

void VehicleDriverInput::SteeringWheelInit(VdxCarControllerV2& car) {
  UiImage* image = car.steeringWheelTexture.get();
  if (!image) return;
  car.steeringWheelGameObject = &image->object();
  car.steeringWheelRect = image->GetComponent<RectTransform>();
  car.steeringWheelCanvasGroup = image->GetComponent<CanvasGroup>();
  // Stored once; the touch angles and the dead zone are measured from this point.
  if (car.steeringWheelRect) car.steeringWheelCenter = car.steeringWheelRect->position();
  if (car.steeringWheelCanvasGroup) car.steeringWheelCanvasGroup->alpha = car.steeringWheelDefaultAlpha;
  // Comes last because it looks for the event trigger on the object stored above.
  SteeringWheelEventsInit(car);
}

void VehicleDriverInput::SteeringWheelEventsInit(VdxCarControllerV2& car) {
  if (!car.steeringWheelGameObject) return;
  car.eventTrigger = car.steeringWheelGameObject->GetComponent<EventTrigger>();
  if (!car.eventTrigger) return;
  // The handlers are kept by the trigger, so they hold a Ref and test it before each use.
  Ref<VdxCarControllerV2> self = &car;
  car.eventTrigger->AddListener(EventTriggerType::PointerDown, [self](PointerEventData& e) {
    e.Use();
    if (self) SteeringWheelPointer(*self, e.position, true);
  });
  car.eventTrigger->AddListener(EventTriggerType::Drag, [self](PointerEventData& e) {
    e.Use();
    if (self) SteeringWheelPointer(*self, e.position, false);
  });
  car.eventTrigger->AddListener(EventTriggerType::EndDrag, [self](PointerEventData&) {
    if (self) self->steeringWheelPressed = false;
  });
}

void VehicleDriverInput::SteeringWheelPointer(VdxCarControllerV2& car, Vector2 position, bool pressed) {
  car.steeringWheelTouchPos = position;
  if (!pressed) return;
  car.steeringWheelPressed = true;
  // The starting angle is where the wheel was grabbed, so touching it does not turn it; later
  // movement does.
  car.steeringWheelTempAngle = AngleFromUp(car.steeringWheelCenter, position);
}

void VehicleDriverInput::StepSteeringWheelAngle(VdxCarControllerV2& car) {
  if (!car.steeringWheelPressed) {
    float& angle = car.steeringWheelAngle;
    if (Mathf::Approximately(angle, 0)) return;
    // Returns by a fixed amount per step and lands exactly on 0 instead of swinging past it: from
    // 25 with a speed of 10 it goes 15, 5, 0.
    if (Mathf::Abs(angle) > car.steeringWheelResetPosSpeed) angle -= Mathf::Sign(angle) * car.steeringWheelResetPosSpeed;
    else angle = 0;
    return;
  }
  if (!car.steeringWheelInteractable) return;
  float now = AngleFromUp(car.steeringWheelCenter, car.steeringWheelTouchPos);
  car.steeringWheelNewAngle = now;
  Vector2 offset = car.steeringWheelTouchPos - car.steeringWheelCenter;
  // Close to the centre a tiny movement swings the angle widely, so touches there do not turn the
  // wheel.
  if (offset.magnitude() > car.steeringWheelCenterDeadZoneRadius) {
    float change = now - car.steeringWheelTempAngle;
    // AngleFromUp has no sign, so the side of the touch decides the direction. Clockwise, 30 to 40
    // on the right adds 10, and 40 to 30 on the left adds 10 too.
    car.steeringWheelAngle += car.steeringWheelTouchPos.x > car.steeringWheelCenter.x ? change : -change;
  }
  float limit = car.steeringWheelMaximumsteerAngle;
  car.steeringWheelAngle = Mathf::Clamp(car.steeringWheelAngle, -limit, limit);
  // Updated even in the dead zone or at the limit, so leaving the zone causes no jump and turning
  // back from the limit acts at once.
  car.steeringWheelTempAngle = now;
}

void VehicleDriverInput::SteeringWheelControlling(VdxCarControllerV2& car) {
  CanvasGroup* group = car.steeringWheelCanvasGroup.get();
  RectTransform* rect = car.steeringWheelRect.get();
  // With a part missing or another scheme chosen, the wheel is hidden and its angle is left as it
  // was.
  if (!group || !rect || !car.steeringWheelControl) {
    if (car.steeringWheelGameObject) car.steeringWheelGameObject->SetActive(false);
    return;
  }
  if (car.steeringWheelGameObject && !car.steeringWheelGameObject->activeSelf())
    car.steeringWheelGameObject->SetActive(true);
  bool held = car.steeringWheelPressed && car.steeringWheelInteractable;
  if (!car.steeringWheelPressed) group->alpha = car.steeringWheelDefaultAlpha;
  else if (held) group->alpha = car.steeringWheelActiveAlpha;
  StepSteeringWheelAngle(car);
  // Positive angles are clockwise while positive z rotation is anticlockwise, hence the minus
  // sign.
  rect->transform().SetEulerAngles({0, 0, -car.steeringWheelAngle});
}

}  // namespace taiga
