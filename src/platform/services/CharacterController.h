#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// The first-person walking character: an upright capsule whose object position is the feet, walked by
/// the "Horizontal" and "Vertical" axes (A/D, W/S) and turned by "Mouse X" (the body's yaw) and "Mouse Y"
/// (the head's pitch), pulled down by gravity. It has no rigid body of its own: ray casts find the ground
/// under it (stepping up to stepOffset) and the walls in its way, which it slides along. The enter and
/// exit logic finds it with GetComponentInParent<CharacterController>().
class CharacterController : public Component {
  TAIGA_COMPONENT(CharacterController)
 public:
  float height = 1.8f;           ///< m, feet to top
  float radius = 0.4f;           ///< m
  float stepOffset = 0.3f;       ///< m of ledge it walks up without stopping
  float walkSpeed = 4.0f;        ///< m/s at full axis
  float gravity = 20.0f;         ///< m/s^2 while falling
  float lookSensitivity = 2.0f;  ///< degrees per unit of the mouse axes
  float pitchLimit = 80.0f;      ///< degrees up and down
  Ref<Transform> head;           ///< the camera: pitched; none: no pitch
  bool enableInput = true;       ///< reads the axes; false stands still (gravity still acts)

  static void Reflect(TypeBuilder<CharacterController>& t);

  bool isGrounded() const { return grounded_; }
  Vector3 velocity() const { return velocity_; }
  float pitch() const { return pitch_; }
  /// Walks by a world displacement this frame, stopped and slid by walls (used by OnFrame, and by tests).
  void Move(Vector3 displacement);

  void OnFrame() override;

 private:
  void Look();
  Vector3 SlideAlongWalls(Vector3 from, Vector3 move) const;
  void Fall(float dt);

  bool grounded_ = false;
  Vector3 velocity_;
  float pitch_ = 0;
};

}  // namespace taiga
