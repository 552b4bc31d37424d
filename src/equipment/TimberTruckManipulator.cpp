/*
 * Works the timber crane from polled levers. Each frame it handles stowing, slews, levels the
 * grapple and moves the lever joints inside a stall check, then passes the jaw state to the grip
 * and the motion to the sound. MoveJoint steps a joint with RotateTransform and then brings its
 * pitch within the limits. CheckDefaults captures the pose from which the main boom and jaw limits
 * are counted, so SetPose calls it after each change of pose.
 */
#include "equipment/TimberTruckManipulator.h"

#include <cmath>

#include "equipment/CraneGrip.h"
#include "equipment/CraneJoints.h"
#include "equipment/EquipmentLayers.h"
#include "equipment/ManipulatorScrollbar.h"
#include "platform/audio/AudioSource.h"

namespace taiga {

TAIGA_REGISTER(TimberTruckManipulator)

void TimberTruckManipulator::Reflect(TypeBuilder<TimberTruckManipulator>& t) {
  using C = TimberTruckManipulator;
  TAIGA_FIELDS(t, C, sensitivity, hydSound, unit1Scroll, unit2Scroll, unit3Scroll, unit4Scroll, rotTransform,
               unit1, unit2, unit3, unit4_top, unit4_bottom, minRotHand, maxRotHand)
      .Method("CheckDefaults", &C::CheckDefaults)
      .Method("ReleaseAll", &C::ReleaseAll)
      .Method("ReleaseUp", &C::ReleaseUp)
      .Method("ReleaseSmoothAll", &C::ReleaseSmoothAll);
}

void TimberTruckManipulator::OnFirstFrame() {
  grip_ = GetComponentInChildren<CraneGrip>();
  CheckDefaults();
}

bool TimberTruckManipulator::Ready() const {
  return rotTransform && unit1 && unit2 && unit3 && unit4_top && unit4_bottom;
}

// Call it only with the crane at rest: captured in mid-movement, the boom and jaw limits would
// shift by the distance moved. With a joint missing, the earlier values stay.
void TimberTruckManipulator::CheckDefaults() {
  if (!Ready()) return;
  EquipmentLayers::Apply();
  unit3rotY_ = unit3->eulerAngles().y;
  unit3rotX_ = unit3->eulerAngles().x;
  unit3rotZ_ = unit3->eulerAngles().z;
  unit1def_ = unit1->localEulerAngles().x;
  unit2def_ = unit2->localEulerAngles().x;
  unit4tdef_ = unit4_top->localEulerAngles().x;
  unit4bdef_ = unit4_bottom->localEulerAngles().x;
  rotTransformY_ = rotTransform->localEulerAngles().y;
}

void TimberTruckManipulator::OnFrame() {
  // Stowing lets go of what the grapple holds.
  if (CraneJoints::Stow(object(), stowed_) && stowed_ && grip_) grip_->Release();
  // Stowing above is handled even while paused or incomplete; from here on the joints are used
  // without null tests.
  if (Time::timeScale() < kPausedScale || !Ready()) return;
  const CraneStall::Joints joints{rotTransform.get(), unit1.get(), unit2.get(), unit3.get(), unit4_top.get(), unit4_bottom.get()};
  stall_.Begin(joints);
  // Stowed, the crane's controls (and the keys and sticks working them) are off: it stays as it is.
  if (!stowed_ && CraneJoints::Slew(*rotTransform, *unit3, Time::deltaTime())) playSound_ = true;
  CraneJoints::HoldLevel(*unit3, unit3rotX_, unit3rotZ_);
  if (!stowed_) MoveLevers();
  // Closes the bracket opened by Begin once all levers have moved, and before Grip reads the jaw
  // angles.
  stall_.End(joints, grip_ && grip_->pressing());
  Grip();
  CraneJoints::Hydraulics(hydSound.get(), playSound_);
}

// The limits are given in the form the joints' pitch is read in ([0, 360), as captured), so that
// RotateTransform's wrap point lies on the far side of the joint from its working range.
void TimberTruckManipulator::MoveLevers() {
  if (unit1Scroll && unit1Scroll->pressed) MoveJoint(*unit1, *unit1Scroll, unit1def_ - kUnit1Raise, unit1def_ + kUnit1Lower, false);
  if (unit2Scroll && unit2Scroll->pressed) {
    // A fold of 123.5, as ReleaseAll sets, reads as pitch 56.5 with the yaw turned by 180. There a
    // growing fold lowers the reading, so the limits are mirrored and the lever is inverted.
    if (std::fabs(unit2->localEulerAngles().y) < 90)
      MoveJoint(*unit2, *unit2Scroll, kFoldMin, kFoldMax, false);
    else  // mirrored: the reported pitch is 180 - fold
      MoveJoint(*unit2, *unit2Scroll, 180 - kFoldMax, 180 - kFoldMin, true);
  }
  if (unit4Scroll && unit4Scroll->pressed) {
    MoveJoint(*unit4_top, *unit4Scroll, unit4tdef_ - kJawTravel, unit4tdef_, false);
    // Inverted, so that one lever moves the two jaws against each other.
    MoveJoint(*unit4_bottom, *unit4Scroll, unit4bdef_, unit4bdef_ + kJawTravel, true);
  }
}

void TimberTruckManipulator::MoveJoint(Transform& unit, const ManipulatorScrollbar& lever, float minRot, float maxRot,
                                       bool invert) {
  RotateTransform(minRot, maxRot, unit, lever, invert);
  // Read back after the step, since RotateTransform may have left the joint alone or written an
  // angle above 360.
  const float pitch = unit.localEulerAngles().x;
  const float clamped = ClampAngle(pitch, minRot, maxRot);
  if (clamped != ClampAngle(pitch, -180, 180)) CraneJoints::SetLocalPitch(unit, clamped);
}

// The jaws lever below the middle closes the jaws (the top jaw towards unit4tdef - 30).
void TimberTruckManipulator::Grip() {
  if (!grip_) return;
  // Without a jaws lever the grip is told "not pressed" and the middle value.
  grip_->Lever(unit4Scroll && unit4Scroll->pressed, unit4Scroll ? unit4Scroll->value : 0.5f,
               CraneJoints::JawsTight(*unit4_top, *unit4_bottom, unit4tdef_ - kJawTravel, unit4bdef_ + kJawTravel, kJawsTight));
}

void TimberTruckManipulator::RotateTransform(float minRot, float maxRot, Transform& unit,
                                             const ManipulatorScrollbar& scrollbar, bool invert) {
  float v = scrollbar.value;
  if (invert) v = 1 - v;
  const float x = unit.localEulerAngles().x;
  // Separates the two ways a pitch can read. With minRot -30 the wrap point is 330, so a reading
  // of 350 stands for -10 and has to head for 330; aiming at -30 would swing it through almost a
  // full turn.
  const float wrap = minRot + 360;
  float t = Time::deltaTime() * sensitivity;
  float target;
  if (v < 0.5f) {
    if (x > wrap) {
      target = wrap;
      // The rate is scaled on this side of the wrap point when heading for the lower limit, and on
      // the other side when heading for the upper one.
      t *= kSlowFactor;
    } else {
      target = minRot;
    }
  } else if (v > 0.5f) {
    if (x > wrap) {
      target = maxRot + 360;
    } else {
      target = maxRot;
      t *= kSlowFactor;
    }
  } else {
    return;
  }
  float p = Mathf::Lerp(x, target, t);
  // A result of exactly 0 is not written and does not count as movement for the sound.
  if (p == 0) return;
  // Caps one call's turn at kMaxStep degrees either way, so a long frame or a distant target
  // cannot make the joint jump.
  p = Mathf::Clamp(p, x - kMaxStep, x + kMaxStep);
  CraneJoints::SetLocalPitch(unit, p);
  playSound_ = true;
}

void TimberTruckManipulator::RotateManipulator(float, int angle, float value) {
  if (!unit2) return;
  const float x = unit2->localEulerAngles().x;
  // There is no rest position here: exactly 0.5 lowers the pitch. With angle 10 and value 0.2, a
  // pitch of 40 aims at 50, and no joint limit is applied.
  const float target = value < 0.5f ? x + angle : x - angle;
  const float p = Mathf::Lerp(x, target, Time::deltaTime() * sensitivity);
  if (p == 0) return;
  CraneJoints::SetLocalPitch(*unit2, p);
  playSound_ = true;
}

// The result lies in [0, 360], both ends included: -10 gives 350, 370 gives 10, and 360 stays 360.
float TimberTruckManipulator::NormalizeAngle(float angle) {
  while (angle > 360) angle -= 360;
  while (angle < 0) angle += 360;
  return angle;
}

float TimberTruckManipulator::ClampAngle(float angle, float min, float max) {
  auto signedForm = [](float a) {
    a = NormalizeAngle(a);
    // Angles above 180 become negative, so 350 turns into -10 and can be compared with limits such
    // as -30 and 20.
    return a > 180 ? a - 360 : a;
  };
  return Mathf::Clamp(signedForm(angle), signedForm(min), signedForm(max));
}

void TimberTruckManipulator::SetPose(float u1, float u2, float u3, float top, float bottom) {
  if (!Ready()) return;
  CraneJoints::SetLocal(*unit1, u1, 0, 0);
  CraneJoints::SetLocal(*unit2, u2, 0, 0);
  CraneJoints::SetLocal(*unit3, u3, 0, 0);
  CraneJoints::SetLocal(*unit4_top, top, 0, 0);
  CraneJoints::SetLocal(*unit4_bottom, bottom, 0, 0);
  // The base yaw is not touched by SetPose, so the capture takes it as it stands.
  CheckDefaults();
}

void TimberTruckManipulator::ReleaseAll() { SetPose(44.7f, 123.5f, -153, 30, -34); }

void TimberTruckManipulator::ReleaseUp() {
  // Straightened before SetPose, because the capture at its end reads the base yaw and the
  // rotator's world angles.
  if (rotTransform) rotTransform->SetLocalRotation(Quaternion::identity());
  SetPose(0, 0, 20.9f, 30, -4);
}

void TimberTruckManipulator::ReleaseSmoothAll() {
  // One routine for each joint that is set; the rotator unit3 has none, as OnFrame keeps it level.
  for (Transform* unit : {unit4_top.get(), unit4_bottom.get(), unit2.get(), unit1.get(), rotTransform.get()})
    if (unit) StartRoutine(ReleaseSmooth(unit));
}

Routine TimberTruckManipulator::ReleaseSmooth(Ref<Transform> unit) {
  // Ends when the joint is back or either object is gone; both are tested again after the wait,
  // before they are used.
  while (unit && rotTransform && !CraneJoints::Returned(*unit)) {
    co_await Wait::Seconds(CraneJoints::kReturnStepSeconds);
    if (unit && rotTransform) CraneJoints::ReturnStep(*unit, *rotTransform, Time::deltaTime());
  }
}

}  // namespace taiga
