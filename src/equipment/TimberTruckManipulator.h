#pragma once

#include "equipment/CraneStall.h"
#include "platform/engine/Api.h"

namespace taiga {

class AudioSource;
class CraneGrip;
class ManipulatorScrollbar;

/// The timber truck's loader crane: the six joints of the logging-truck crane, moved by rate-limited joint
/// steps. Its control step (every frame, unless paused) slews the base and the rotator by the joystick axes
/// like the logging truck's, keeps the grapple hanging level, and moves the main boom, the second boom
/// and the jaws with their levers through RotateTransform (at most 0.12 degrees a frame), each joint
/// clamped (ClampAngle) to its working range; the hydraulic sound plays while anything moved. The levers
/// work in the logging crane's senses. Like the logging crane it stalls against what its parts press on
/// (CraneStall), holds what its jaws close tightly round (CraneGrip, among its children) and is stowed
/// while the truck is driven (CraneJoints::Stow: it then does not move), which lets go of what it holds. The physics step only
/// clears `playSound`.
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
  // Working ranges of the control step, in degrees. The main boom rises 38 above its rest pitch (50 up:
  // to 88 up, short of the vertical, past which the engine reports the pitch mirrored) and drops 35 below
  // it (to 15 up: with the second boom hanging down the grapple reaches the ground beside the truck).
  // The second boom folds from 45 to 150 degrees off the main boom's line (its rest pose, 140, folds it
  // down behind the cab); past 90 the engine reports its pitch mirrored (180 - fold, yaw and roll 180),
  // where its lever works inverted, as on the logging crane. Each jaw closes by 30.
  static constexpr float kUnit1Raise = 38, kUnit1Lower = 35;
  static constexpr float kFoldMin = 45, kFoldMax = 150;
  static constexpr float kJawTravel = 30;
  static constexpr float kJawsTight = 6;  ///< degrees from their stop at which the jaws count as closed

  static void Reflect(TypeBuilder<TimberTruckManipulator>& t);
  void OnFirstFrame() override;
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
  void MoveLevers();
  /// A lever step of `unit` then the clamp into [minRot, maxRot].
  void MoveJoint(Transform& unit, const ManipulatorScrollbar& lever, float minRot, float maxRot, bool invert);
  void Grip();
  void SetPose(float u1, float u2, float u3, float top, float bottom);

  float unit3rotY_ = 0, unit3rotX_ = 0;
  float unit3rotZ_ = 0;  ///< rotator world roll, held with its pitch to keep the grapple level
  float unit1def_ = 0, unit2def_ = 0, unit4tdef_ = 0, unit4bdef_ = 0;
  float rotTransformY_ = 0;
  bool playSound_ = false;
  bool stowed_ = false;  ///< while its truck is driven (CraneJoints::Stow)
  CraneStall stall_;
  Ref<CraneGrip> grip_;
};

}  // namespace taiga
