#pragma once

namespace taiga {

class AudioSource;
class SceneObject;
class Transform;

/// Joint moves both loader cranes share. The joints are moved kinematically by writing local rotations;
/// angles are degrees, read back in [0, 360) as the engine reports them.
namespace CraneJoints {

/// Slewing speed of the base and the grapple rotator, degrees per second, whatever the stick deflection.
inline constexpr float kSlewRate = 30;

/// One frame's turn of a yaw joint towards the stick's side: lerp(y, y +- 30, frame time). Returns the
/// new yaw, or the old one when the stick is at 0 (nothing to write).
float SlewYaw(float yaw, float stick, float frameTime);
/// One frame of both yaw joints: the base follows the stick "RotationStickHor3", the grapple rotator
/// "RotationHandHor3" (only the side of the deflection counts). Returns true when either moved.
bool Slew(Transform& base, Transform& rotator, float frameTime);
/// The jaws press on something (a jaw's part pushes at its limit) or stand within `within` degrees of
/// their closed pitches `topClosed` and `bottomClosed`.
bool JawsTight(const Transform& top, const Transform& bottom, float topClosed, float bottomClosed, float within);
/// The hydraulic sound: plays (from the start, unless it is playing) while `working`, else stops.
void Hydraulics(AudioSource* sound, bool working);
/// Sets a joint's local rotation from Euler angles (pitch, yaw, roll).
void SetLocal(Transform& joint, float pitch, float yaw, float roll);
/// Sets a joint's local pitch, keeping its local yaw and roll.
void SetLocalPitch(Transform& joint, float pitch);
/// Keeps the grapple hanging level: world pitch held at `pitchX`, then world roll at `rollZ`.
void HoldLevel(Transform& rotator, float pitchX, float rollZ);
/// The smooth return of the base is over for this unit: its local yaw is within 1 degree of 0.
bool Returned(const Transform& unit);
/// One step of the smooth return: the unit's local rotation becomes (0, lerp(base yaw, 0, frame time), 0).
void ReturnStep(Transform& unit, const Transform& base, float frameTime);
/// Seconds between two steps of the smooth return.
inline constexpr float kReturnStepSeconds = 0.02f;
/// While its truck is driven (the driving panel is up) a crane is stowed: its kinematic parts touch
/// nothing, so the parked grapple, hanging down among the load, neither knocks the logs about nor keeps
/// them and the truck awake. `stowed` holds the crane's last state; returns true when it changed.
bool Stow(SceneObject& crane, bool& stowed);

}  // namespace CraneJoints
}  // namespace taiga
