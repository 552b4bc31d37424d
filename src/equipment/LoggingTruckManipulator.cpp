/*
 * Works a loader crane in one frame step: stowing first, then slewing, levelling the grapple and
 * moving the lever joints between stall_.Begin and stall_.End, then grip and sound. CheckDefaults
 * has to run at the rest pose, because the limits of the main boom and the jaws are offsets from
 * the pitches it captures. SetPose writes a new pose and captures again. ReleaseSmoothAll runs
 * beside the frame step. OnFrame and SetPose write no joint unless all six are set.
 */
#include "equipment/LoggingTruckManipulator.h"

#include <cmath>

#include "equipment/CraneGrip.h"
#include "equipment/CraneJoints.h"
#include "equipment/EquipmentLayers.h"
#include "equipment/LoggingTruckManipulatorScrollbar.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/OnScreenJoystick.h"

namespace taiga {

TAIGA_REGISTER(LoggingTruckManipulator)

void LoggingTruckManipulator::Reflect(TypeBuilder<LoggingTruckManipulator>& t) {
  using C = LoggingTruckManipulator;
  TAIGA_FIELDS(t, C, sensitivity, hydSound, rotateJoystick, unit1Scroll, unit2Scroll, unit3Scroll,
               unit4Scroll, rotTransform, unit1, unit2, unit3, unit4_top, unit4_bottom, unit3rotX, unit3rotZ,
               unit1def, unit2def, unit4tdef, unit4bdef, playSound)
      .Method("CheckDefaults", &C::CheckDefaults)
      .Method("ReleaseAll", &C::ReleaseAll)
      .Method("ReleaseUp", &C::ReleaseUp)
      .Method("ReleaseSmoothAll", &C::ReleaseSmoothAll);
}

void LoggingTruckManipulator::OnFirstFrame() {
  grip_ = GetComponentInChildren<CraneGrip>();
  CheckDefaults();
}

bool LoggingTruckManipulator::Ready() const {
  return rotTransform && unit1 && unit2 && unit3 && unit4_top && unit4_bottom;
}

void LoggingTruckManipulator::CheckDefaults() {
  if (!Ready()) return;
  EquipmentLayers::Apply();
  // World angles, because HoldLevel keeps the rotator level whatever the booms above it do; the
  // pitches below are local to each joint's parent.
  const Vector3 rotator = unit3->eulerAngles();
  unit3rotZ = rotator.z;
  unit3rotX = rotator.x;
  // A rest pitch of 0 gives 30 here, and the main boom then works between -39.7 and 30.
  unit1def = unit1->localEulerAngles().x + kUnit1Headroom;
  unit2def = unit2->localEulerAngles().x;
  unit4tdef = unit4_top->localEulerAngles().x;
  unit4bdef = unit4_bottom->localEulerAngles().x;
}

void LoggingTruckManipulator::OnFrame() {
  // Ahead of the pause test, so that stowing lets go of the load even while time stands still.
  Stow();
  if (Time::timeScale() < kPausedScale || !Ready()) return;
  const CraneStall::Joints joints{rotTransform.get(), unit1.get(), unit2.get(), unit3.get(), unit4_top.get(), unit4_bottom.get()};
  // Begin comes before the frame's joint writes and End after them, so the pair brackets one whole
  // step.
  stall_.Begin(joints);
  playSound = false;
  // Stowed, the crane's controls (and the keys and sticks working them) are off: it stays as it is.
  if (!stowed_ && CraneJoints::Slew(*rotTransform, *unit3, Time::deltaTime())) playSound = true;
  CraneJoints::HoldLevel(*unit3, unit3rotX, unit3rotZ);
  if (!stowed_) MoveLevers();
  stall_.End(joints, grip_ && grip_->pressing());  // held against what resists, the pump strains on: the sound stays
  // After End, so the jaw angles tested are the ones the stall check left.
  Grip();
  CraneJoints::Hydraulics(hydSound.get(), playSound);
}

void LoggingTruckManipulator::MoveLevers() {
  if (unit1Scroll && unit1Scroll->pressed)
    RotateTransform(unit1def - kUnit1Range, unit1def, *unit1, *unit1Scroll, false);
  if (unit2Scroll && unit2Scroll->pressed) {
    // Past the vertical the engine reports the pitch with yaw and roll turned by 180: the lever then
    // works inverted between the rest pitch and 183.5 degrees beyond it.
    if (std::fabs(unit2->localEulerAngles().y) < 90)
      RotateTransform(kUnit2Min, kUnit2Max, *unit2, *unit2Scroll, false);
    else
      RotateTransform(unit2def, unit2def + kUnit2InvertedRange, *unit2, *unit2Scroll, true);
  }
  // One lever drives the jaws in opposite senses. After ReleaseAll the top jaw works between 30
  // and 0, and the bottom one, set to -34 and read as 326, between 326 and 356.
  if (unit4Scroll && unit4Scroll->pressed) {
    RotateTransform(unit4tdef - kJawTravel, unit4tdef, *unit4_top, *unit4Scroll, false);
    RotateTransform(unit4bdef, unit4bdef + kJawTravel, *unit4_bottom, *unit4Scroll, true);
  }
}

// Stowed while the truck is driven (CraneJoints::Stow); stowing lets go of what the grapple holds.
void LoggingTruckManipulator::Stow() {
  if (CraneJoints::Stow(object(), stowed_) && stowed_ && grip_) grip_->Release();
}

// The jaws lever below the middle closes the jaws (the top jaw towards unit4tdef - 30).
void LoggingTruckManipulator::Grip() {
  if (!grip_) return;
  grip_->Lever(unit4Scroll && unit4Scroll->pressed, unit4Scroll ? unit4Scroll->value : 0.5f,
               CraneJoints::JawsTight(*unit4_top, *unit4_bottom, unit4tdef - kJawTravel, unit4bdef + kJawTravel, kJawsTight));
}

void LoggingTruckManipulator::RotateTransform(float minRot, float maxRot, Transform& unit,
                                              const LoggingTruckManipulatorScrollbar& scrollbar, bool invert) {
  float v = scrollbar.value;
  if (invert) v = 1 - v;
  const float x = unit.localEulerAngles().x;
  // Pitch reads in [0, 360), so a joint below zero shows a large angle. With limits -60 and 123.5
  // the wrap point is 300: a reading of 330 means -30 and heads for 300 or 483.5, while 20 heads
  // for -60 or 123.5. Unshifted, 330 would go the long way round to -60.
  const float wrap = minRot + 360;
  float target;
  if (v < 0.5f) target = x > wrap ? wrap : minRot;
  else if (v > 0.5f) target = x > wrap ? maxRot + 360 : maxRot;
  else return;
  // Only the handle's side of the middle counts, not how far it is pushed. Each step is a share of
  // the way left, so the joint slows as it nears its limit.
  CraneJoints::SetLocalPitch(unit, Mathf::Lerp(x, target, Time::deltaTime() * sensitivity));
  playSound = true;
}

void LoggingTruckManipulator::SetPose(float u1, float u2, float u3, float top, float bottom) {
  if (!Ready()) return;
  rotTransform->SetLocalRotation(Quaternion::identity());
  CraneJoints::SetLocal(*unit1, u1, 0, 0);
  CraneJoints::SetLocal(*unit2, u2, 0, 0);
  CraneJoints::SetLocal(*unit3, u3, 0, 0);
  CraneJoints::SetLocal(*unit4_top, top, 0, 0);
  CraneJoints::SetLocal(*unit4_bottom, bottom, 0, 0);
  // Without a new capture the levers would go on working to the limits of the old pose.
  CheckDefaults();
}

void LoggingTruckManipulator::ReleaseAll() { SetPose(0, 0, 0, 30, -34); }
void LoggingTruckManipulator::ReleaseUp() { SetPose(0, 0, 20.9f, 30, -4); }

void LoggingTruckManipulator::ReleaseSmoothAll() {
  // The rotator unit3 is left out; OnFrame goes on holding it level.
  for (Transform* unit : {unit4_top.get(), unit4_bottom.get(), unit2.get(), unit1.get(), rotTransform.get()})
    if (unit) StartRoutine(ReleaseSmooth(unit));
}

Routine LoggingTruckManipulator::ReleaseSmooth(Ref<Transform> unit) {
  while (unit && rotTransform && !CraneJoints::Returned(*unit)) {
    co_await Wait::Seconds(CraneJoints::kReturnStepSeconds);
    // Either object may be gone after the wait, hence the second test.
    if (unit && rotTransform) CraneJoints::ReturnStep(*unit, *rotTransform, Time::deltaTime());
  }
}

}  // namespace taiga
