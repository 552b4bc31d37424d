#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class AudioSource;
class ManipulatorScrollbar;

/// The timber truck's loader crane: the six joints of the logging-truck crane, moved by rate-limited joint
/// steps. Its control step (every frame, unless paused) slews the base and the rotator by the joystick axes
/// like the logging truck's, keeps the grapple's pitch level, and moves the main boom, the second boom
/// and the jaws with their levers through RotateTransform (at most 0.12 degrees a frame), each joint
/// clamped (ClampAngle) to its working range; the hydraulic sound plays while anything moved. The
/// physics step only clears `playSound`. While the truck is driven the crane is stowed (CraneJoints::Stow).
class TimberTruckManipulator : public Component {
  TAIGA_COMPONENT(TimberTruckManipulator)
 public:
  float sensitivity = 0;                    ///< joint steps' interpolation per second
  Ref<AudioSource> hydSound;                ///< hydraulic sound
  Ref<ManipulatorScrollbar> unit1Scroll, unit2Scroll, unit3Scroll, unit4Scroll;
  Ref<Transform> rotTransform;              ///< slewing base
  Ref<Transform> unit1, unit2, unit3;       ///< main boom, second boom, grapple rotator
  Ref<Transform> unit4_top, unit4_bottom;   ///< the jaws
  float minRotHand = 30;                    ///< scene tuning value, not read
  float maxRotHand = 30;                    ///< scene tuning value, not read

  static constexpr float kPausedScale = 0.05f;
  static constexpr float kMaxStep = 0.12f;       ///< degrees a joint moves per RotateTransform call
  static constexpr float kSlowFactor = 0.4f;     ///< rate towards a limit on the joint's own side
  // Working ranges of the control step: the main boom rises 45 degrees above its rest pitch and drops 25
  // below; the second boom works from 60 degrees above the main boom's line to 89 below it (never past
  // the vertical, where the engine reports the pitch mirrored); each jaw closes by 30 degrees.
  static constexpr float kUnit1Raise = 45, kUnit1Lower = 25;
  static constexpr float kUnit2Min = -60, kUnit2Max = 89;
  static constexpr float kJawTravel = 30;

  static void Reflect(TypeBuilder<TimberTruckManipulator>& t);
  void OnFirstFrame() override { CheckDefaults(); }
  void OnFrame() override;
  void OnPhysicsStep() override { playSound_ = false; }

  void CheckDefaults();
  /// Rate-limited joint step towards the limit on the lever's side.
  void RotateTransform(float minRot, float maxRot, Transform& unit, const ManipulatorScrollbar& scrollbar, bool invert);
  /// Symmetric step of unit2 by `angle` (the first argument is not used); no limit.
  void RotateManipulator(float unit, int angle, float value);
  /// The angle in (-180, 180] form clamped to [min, max] (each normalised the same way).
  static float ClampAngle(float angle, float min, float max);
  /// Into [0, 360] (360 stays 360).
  static float NormalizeAngle(float angle);
  void ReleaseAll();
  void ReleaseUp();
  void ReleaseSmoothAll();
  Routine ReleaseSmooth(Ref<Transform> unit);

  bool playSound() const { return playSound_; }
  float unit1def() const { return unit1def_; }
  float unit2def() const { return unit2def_; }
  float unit4tdef() const { return unit4tdef_; }
  float unit4bdef() const { return unit4bdef_; }

 private:
  bool Ready() const;
  void Slew();
  /// A lever step of `unit` then the clamp into [minRot, maxRot].
  void MoveJoint(Transform& unit, const ManipulatorScrollbar& lever, float minRot, float maxRot, bool invert);
  void SetPose(float u1, float u2, float u3, float top, float bottom);

  float unit3rotY_ = 0, unit3rotX_ = 0;
  float unit1def_ = 0, unit2def_ = 0, unit4tdef_ = 0, unit4bdef_ = 0;
  float rotTransformY_ = 0;
  bool playSound_ = false;
  bool stowed_ = false;  ///< while its truck is driven (CraneJoints::Stow)
};

}  // namespace taiga
