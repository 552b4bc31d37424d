#pragma once

#include "equipment/CraneStall.h"
#include "platform/engine/Api.h"

namespace taiga {

class AudioSource;
class CraneGrip;
class LoggingTruckManipulatorScrollbar;
class OnScreenJoystick;

/// The logging truck's hydraulic loader crane, on the crane's root object. Every frame (unless paused) the
/// joystick axes "RotationStickHor3" and "RotationHandHor3" slew the base and the grapple rotator at 30
/// degrees per second, the grapple is kept hanging level, and the three spring-back levers move the main
/// boom, the second boom and both jaws towards the limit on their side; the hydraulic sound plays while
/// anything moved. Joints are moved by writing local rotations. A boom or jaw pushing at its hydraulic limit
/// stalls the crane for that frame (CraneStall). The jaws closing tightly on a log take hold of it and
/// opening them lets it go (CraneGrip, found among the crane's children). While the truck is driven the crane
/// is stowed: its parts touch nothing and it does not move (the keys and sticks that slew it drive it only
/// while its panel is up). Field names are the content's.
class LoggingTruckManipulator : public Component {
  TAIGA_COMPONENT(LoggingTruckManipulator)
 public:
  float sensitivity = 0;                              ///< lever joints' interpolation per second
  Ref<AudioSource> hydSound;                          ///< hydraulic sound
  Ref<OnScreenJoystick> rotateJoystick;               ///< kept for content, not read
  Ref<LoggingTruckManipulatorScrollbar> unit1Scroll;  ///< main boom lever
  Ref<LoggingTruckManipulatorScrollbar> unit2Scroll;  ///< second boom lever
  Ref<LoggingTruckManipulatorScrollbar> unit3Scroll;  ///< kept for content, not read
  Ref<LoggingTruckManipulatorScrollbar> unit4Scroll;  ///< jaws lever
  Ref<Transform> rotTransform;                        ///< slewing base
  Ref<Transform> unit1;                               ///< main boom joint
  Ref<Transform> unit2;                               ///< second boom joint
  Ref<Transform> unit3;                               ///< grapple rotator
  Ref<Transform> unit4_top;                           ///< first jaw
  Ref<Transform> unit4_bottom;                        ///< second jaw
  float unit3rotX = 0;   ///< world pitch the rotator is held at (captured)
  float unit3rotZ = 0;   ///< world roll the rotator is held at (captured)
  float unit1def = 0;    ///< upper limit of unit1: rest pitch + 30 (captured)
  float unit2def = 0;    ///< rest pitch of unit2 (captured)
  float unit4tdef = 0;   ///< rest pitch of unit4_top (captured)
  float unit4bdef = 0;   ///< rest pitch of unit4_bottom (captured)
  bool playSound = false;  ///< a joint was written this frame

  static constexpr float kPausedScale = 0.05f;   ///< time scale below which the crane freezes
  static constexpr float kUnit1Range = 69.7f;    ///< degrees from unit1def down to the lower limit
  static constexpr float kUnit1Headroom = 30;    ///< degrees from the rest pose up to unit1def
  static constexpr float kUnit2Min = -60, kUnit2Max = 123.5f;  ///< ordinary-form limits of unit2
  static constexpr float kUnit2InvertedRange = 183.5f;  ///< unit2def .. unit2def + this past the vertical
  static constexpr float kJawTravel = 30;         ///< degrees each jaw moves
  static constexpr float kJawsTight = 6;          ///< degrees from their stop at which the jaws count as closed

  static void Reflect(TypeBuilder<LoggingTruckManipulator>& t);
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Captures the held rotator angles and the joint limits from the current pose.
  void CheckDefaults();
  /// One frame's step of a pitch joint towards the limit the lever's side chooses.
  void RotateTransform(float minRot, float maxRot, Transform& unit, const LoggingTruckManipulatorScrollbar& scrollbar,
                       bool invert);
  /// Fixed poses (content buttons): base straight, joints at the table's pitches, limits re-captured.
  void ReleaseAll();
  void ReleaseUp();
  /// Swings the base back to yaw 0 smoothly (one routine per joint).
  void ReleaseSmoothAll();
  Routine ReleaseSmooth(Ref<Transform> unit);

 private:
  /// Every joint is set (a crane missing one is a content error: it stays still instead of crashing).
  bool Ready() const;
  void MoveLevers();
  void SetPose(float u1, float u2, float u3, float top, float bottom);
  void Grip();
  void Stow();

  CraneStall stall_;
  Ref<CraneGrip> grip_;
  bool stowed_ = false;
};

}  // namespace taiga
