/*
 * Chooses the camera a scene is drawn from and copies a camera's fields and pose into a
 * CameraView, which later component changes do not affect.
 */
#include "platform/render/components/Camera.h"

#include "platform/engine/Engine.h"

namespace taiga {

TAIGA_REGISTER(Camera)

void Camera::Reflect(TypeBuilder<Camera>& t) {
  TAIGA_FIELDS(t, Camera, fieldOfView, nearClipPlane, farClipPlane, clearFlags, backgroundColor, cullingMask,
               layerCullDistances, renderingPath);
}

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  // Tagged objects whose camera is missing or disabled are passed over, not returned.
  for (SceneObject* o : engine.FindAllWithTag("MainCamera"))
    if (Camera* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  return engine.FindObjectOfType<Camera>();
}

CameraView Camera::ToView() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.fieldOfView = fieldOfView;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.clear = clearFlags;
  v.backgroundColor = backgroundColor;
  v.cullingMask = uint32_t(cullingMask);
  // Surplus distances are dropped, and layers past a short list keep the view's default.
  for (size_t i = 0; i < layerCullDistances.size() && i < v.layerCullDistances.size(); ++i)
    v.layerCullDistances[i] = layerCullDistances[i];
  return v;
}

}  // namespace taiga
