#include "equipment/TimberTruckManipulator.h"

#include "equipment/CraneJoints.h"
#include "equipment/EquipmentLayers.h"
#include "equipment/ManipulatorScrollbar.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"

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

bool TimberTruckManipulator::Ready() const {
  return rotTransform && unit1 && unit2 && unit3 && unit4_top && unit4_bottom;
}

void TimberTruckManipulator::CheckDefaults() {
  if (!Ready()) return;
  EquipmentLayers::Apply();
  unit3rotY_ = unit3->eulerAngles().y;
  unit3rotX_ = unit3->eulerAngles().x;
  unit1def_ = unit1->localEulerAngles().x;
  unit2def_ = unit2->localEulerAngles().x;
  unit4tdef_ = unit4_top->localEulerAngles().x;
  unit4bdef_ = unit4_bottom->localEulerAngles().x;
  rotTransformY_ = rotTransform->localEulerAngles().y;
}

void TimberTruckManipulator::OnFrame() {
  CraneJoints::Stow(object(), stowed_);
  if (Time::timeScale() < kPausedScale || !Ready()) return;
  Slew();
  const Vector3 rotator = unit3->eulerAngles();
  if (rotator.x != unit3rotX_) unit3->SetEulerAngles({unit3rotX_, rotator.y, rotator.z});
  if (unit1Scroll && unit1Scroll->pressed)
    MoveJoint(*unit1, *unit1Scroll, ClampAngle(unit1def_, -180, 180) - kUnit1Raise,
              ClampAngle(unit1def_, -180, 180) + kUnit1Lower, false);
  if (unit2Scroll && unit2Scroll->pressed) MoveJoint(*unit2, *unit2Scroll, kUnit2Min, kUnit2Max, false);
  if (unit4Scroll && unit4Scroll->pressed) {
    const float top = ClampAngle(unit4tdef_, -180, 180), bottom = ClampAngle(unit4bdef_, -180, 180);
    MoveJoint(*unit4_top, *unit4Scroll, top - kJawTravel, top, false);
    MoveJoint(*unit4_bottom, *unit4Scroll, bottom, bottom + kJawTravel, true);
  }
  if (!hydSound) return;
  if (!playSound_) hydSound->Stop();
  else if (!hydSound->isPlaying()) hydSound->Play();
}

void TimberTruckManipulator::Slew() {
  const float dt = Time::deltaTime();
  if (float stick = Input::GetAxis("RotationStickHor3"); stick != 0) {
    CraneJoints::SetLocal(*rotTransform, 0, CraneJoints::SlewYaw(rotTransform->localEulerAngles().y, stick, dt), 0);
    playSound_ = true;
  }
  if (float stick = Input::GetAxis("RotationHandHor3"); stick != 0) {
    const Vector3 e = unit3->localEulerAngles();
    CraneJoints::SetLocal(*unit3, e.x, CraneJoints::SlewYaw(e.y, stick, dt), 0);
    playSound_ = true;
  }
}

void TimberTruckManipulator::MoveJoint(Transform& unit, const ManipulatorScrollbar& lever, float minRot, float maxRot,
                                       bool invert) {
  RotateTransform(minRot, maxRot, unit, lever, invert);
  const float pitch = unit.localEulerAngles().x;
  const float clamped = ClampAngle(pitch, minRot, maxRot);
  if (clamped != ClampAngle(pitch, -180, 180)) CraneJoints::SetLocalPitch(unit, clamped);
}

void TimberTruckManipulator::RotateTransform(float minRot, float maxRot, Transform& unit,
                                             const ManipulatorScrollbar& scrollbar, bool invert) {
  float v = scrollbar.value;
  if (invert) v = 1 - v;
  const float x = unit.localEulerAngles().x;
  const float wrap = minRot + 360;
  float t = Time::deltaTime() * sensitivity;
  float target;
  if (v < 0.5f) {
    if (x > wrap) {
      target = wrap;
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
  if (p == 0) return;
  p = Mathf::Clamp(p, x - kMaxStep, x + kMaxStep);
  CraneJoints::SetLocalPitch(unit, p);
  playSound_ = true;
}

void TimberTruckManipulator::RotateManipulator(float, int angle, float value) {
  if (!unit2) return;
  const float x = unit2->localEulerAngles().x;
  const float target = value < 0.5f ? x + angle : x - angle;
  const float p = Mathf::Lerp(x, target, Time::deltaTime() * sensitivity);
  if (p == 0) return;
  CraneJoints::SetLocalPitch(*unit2, p);
  playSound_ = true;
}

float TimberTruckManipulator::NormalizeAngle(float angle) {
  while (angle > 360) angle -= 360;
  while (angle < 0) angle += 360;
  return angle;
}

float TimberTruckManipulator::ClampAngle(float angle, float min, float max) {
  auto signedForm = [](float a) {
    a = NormalizeAngle(a);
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
  CheckDefaults();
}

void TimberTruckManipulator::ReleaseAll() { SetPose(44.7f, 123.5f, -153, 30, -34); }

void TimberTruckManipulator::ReleaseUp() {
  if (rotTransform) rotTransform->SetLocalRotation(Quaternion::identity());
  SetPose(0, 0, 20.9f, 30, -4);
}

void TimberTruckManipulator::ReleaseSmoothAll() {
  for (Transform* unit : {unit4_top.get(), unit4_bottom.get(), unit2.get(), unit1.get(), rotTransform.get()})
    if (unit) StartRoutine(ReleaseSmooth(unit));
}

Routine TimberTruckManipulator::ReleaseSmooth(Ref<Transform> unit) {
  while (unit && rotTransform && !CraneJoints::Returned(*unit)) {
    co_await Wait::Seconds(CraneJoints::kReturnStepSeconds);
    if (unit && rotTransform) CraneJoints::ReturnStep(*unit, *rotTransform, Time::deltaTime());
  }
}

}  // namespace taiga
