#pragma once

#include <vector>

#include "platform/engine/Api.h"
#include "platform/render/components/Camera.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

/// The chase camera: after every frame it sits behind and above the followed vehicle, swings about with
/// its heading (to its front when it reverses faster than 3.33 m/s), rises and falls with damping and
/// looks just above it; every frame it rolls with the side speed and widens the field of view with speed.
/// The first vehicle it follows, and a followed vehicle that jumps (a level start, a placement, a
/// reset far away), put it straight behind at its height: at rest it would not swing round by itself.
/// A body the vehicle tows or pulls (a towed car or a trailer, joined to it by a joint), or a car waiting
/// to be towed right behind it, would put the camera inside it: the camera then draws back to behind the
/// body's far end, and up over its top. Cargo riding on the vehicle that sticks out behind its tail (long
/// logs) or over its top moves the camera back and up by as much.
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
  /// m kept between the camera and the far end of a towed body.
  static constexpr float kTowClearance = 4;
  /// m the camera rises for every metre it draws back for a tow, and at least over the towed body's top.
  static constexpr float kTowRise = 0.45f;
  static constexpr float kTowTopClearance = 1.5f;
  /// m from the followed vehicle within which a car waiting to be towed counts.
  static constexpr float kTowNear = 15;

  struct TowExtent {
    float behind = 0;  ///< m behind the followed vehicle's origin, along its heading, the far end reaches
    float top = 0;     ///< m above the origin the highest point reaches
  };
  /// How far the bodies the vehicle tows reach; zero without any.
  TowExtent TowReach() const;
  /// How far the cargo aboard reaches past the vehicle's own tail and top; zero when it stays within.
  TowExtent CargoOverhang() const;

 private:
  RigidBody* FollowedBody();

  void FindTowed();
  /// Widens `reach` by the solid colliders of `body` (only those of its own, not of bodies riding on it).
  void AddReach(const RigidBody& body, bool ownCollidersOnly, TowExtent& reach) const;
  void FollowTow(float dt, bool snap);

  std::vector<Ref<RigidBody>> towed_;  ///< bodies joined to the followed vehicle, not part of it
  std::vector<Ref<RigidBody>> cargo_;  ///< cargo bodies riding on it (its children)
  float towSearch_ = 0;       ///< s until the towed bodies are looked for again
  float towBack_ = 0;         ///< m drawn back for them, smoothed
  float towLift_ = 0;         ///< m raised for them, smoothed
  bool placed_ = false;       ///< a vehicle has been followed
  Ref<Transform> placedFor_;  ///< the vehicle followed last frame
  Vector3 lastCarPosition_;   ///< where it was
};

}  // namespace taiga
