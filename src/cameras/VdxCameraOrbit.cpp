/*
 * Accumulates pointer movement into a heading and a pitch, then places the camera `distance`
 * behind the target along that direction, facing it. The angles start from the camera's own
 * rotation, so the first orbit continues from where it was looking.
 */
#include "cameras/VdxCameraOrbit.h"

#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(VdxCameraOrbit)

namespace {
constexpr float kAxisStep = 0.02f;  ///< pointer axis scale per frame
}  // namespace

void VdxCameraOrbit::Reflect(TypeBuilder<VdxCameraOrbit>& t) {
  using C = VdxCameraOrbit;
  TAIGA_FIELDS(t, C, target, distance, xSpeed, ySpeed, yMinLimit, yMaxLimit, x, y);
}

void VdxCameraOrbit::OnFirstFrame() {
  Vector3 e = transform().eulerAngles();
  x = e.y;
  y = e.x;
  if (RigidBody* body = GetComponent<RigidBody>()) body->freezeRotation = true;
}

float VdxCameraOrbit::ClampAngle(float angle, float min, float max) {
  // 370 becomes 10 before the clamp; without the wrap it would be cut to `max`.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Mathf::Clamp(angle, min, max);
}

void VdxCameraOrbit::OnAfterFrame() {
  if (!target) return;
  x += Input::GetAxis("Mouse X") * xSpeed * kAxisStep;
  y -= Input::GetAxis("Mouse Y") * ySpeed * kAxisStep;
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  Quaternion rotation = Quaternion::Euler(y, x, 0);
  transform().SetPositionAndRotation(target->position() + rotation * Vector3{0, 0, -distance}, rotation);
}

}  // namespace taiga
