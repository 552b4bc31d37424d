#pragma once

#include "platform/engine/Api.h"
#include "platform/render/components/Camera.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

/// The chase camera: after every frame it sits behind and above the followed vehicle, swings about with
/// its heading (to its front when it reverses faster than 3.33 m/s), rises and falls with damping and
/// looks just above it; every frame it rolls with the side speed and widens the field of view with speed.
/// The first vehicle it follows, and a followed vehicle that jumps (a level start, a placement, a
/// reset far away), put it straight behind at its height: at rest it would not swing round by itself.
class VdxCarCamera : public Component {
  TAIGA_COMPONENT(VdxCarCamera)
 public:
  Ref<Transform> playerCar;   ///< the followed vehicle
  Ref<RigidBody> playerRigid; ///< its body; looked up again when it is not playerCar's
  Ref<Camera> cam;            ///< the camera on this object
  float distance = 6;         ///< m behind the vehicle, horizontally
  float height = 2;           ///< m above the vehicle's origin
  float heightOffset = 0.75f; ///< m: look-at point above the vehicle's origin
  float heightDamping = 2;    ///< per second
  float rotationDamping = 3;  ///< per second; from speed each frame with useSmoothRotation
  bool useSmoothRotation = true;
  float minimumFOV = 50;      ///< degrees at rest
  float maximumFOV = 70;      ///< degrees at 50 m/s and above
  float maximumTilt = 15;     ///< degrees; kept for content (the roll limit is 10)
  float tiltAngle = 0;        ///< smoothed roll, degrees

  static void Reflect(TypeBuilder<VdxCarCamera>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override;

 /// A jump of the followed vehicle within one frame longer than this (m) puts the camera behind it.
  static constexpr float kJumpDistance = 20;

 private:
  RigidBody* FollowedBody();

  bool placed_ = false;       ///< a vehicle has been followed
  Ref<Transform> placedFor_;  ///< the vehicle followed last frame
  Vector3 lastCarPosition_;   ///< where it was
};

}  // namespace taiga
