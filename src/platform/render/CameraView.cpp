/*
 * Builds a camera's view and projection matrices, limiting the lens values first.
 */
#include "platform/render/CameraView.h"

namespace taiga {

Matrix4x4 CameraView::ViewMatrix() const {
  return Matrix4x4::TRS(position, rotation.normalized(), Vector3::one()).inverse();
}

Matrix4x4 CameraView::ProjectionMatrix(float aspect) const {
  float fov = Mathf::Clamp(fieldOfView, 1.0f, 179.0f);
  float nearPlane = Mathf::Max(nearClip, 1e-3f);
  // Keeps far beyond near: nearClip 1 with farClip 0.5 gives 1.01.
  float farPlane = Mathf::Max(farClip, nearPlane * 1.01f);
  return Matrix4x4::Perspective(fov, aspect > 0.0f ? aspect : 1.0f, nearPlane, farPlane);
}

}  // namespace taiga
