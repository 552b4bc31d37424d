/*
 * Answers two per-frame questions for the drawing passes, whether an object is drawn and how the
 * sun lights a layer, with both masks read through one layer test.
 */
#include "platform/render/gl/ViewState.h"

#include <algorithm>

namespace taiga {

namespace {
// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined.
bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }
}  // namespace

bool ViewState::IsVisible(const Bounds& world, int layer) const {
  const CameraView& camera = frame.camera;
  if (!InMask(camera.cullingMask, layer)) return false;
  float limit = camera.layerCullDistances[size_t(layer)];
  // Measured to the centre of the bounds, whatever their size; a limit of 0 means no distance
  // culling.
  if (limit > 0.0f && Vector3::Distance(world.center, camera.position) > limit) return false;
  return frustum.IntersectsBounds(world);
}

Vector3 ViewState::SunColor(int layer) const {
  if (!sun || !InMask(sun->cullingMask, layer)) return {};
  // Rain clouds take about half the sunlight.
  const float overcast = 1.0f - 0.5f * std::clamp(frame.environment.rain, 0.0f, 1.0f);
  return Vector3{sun->color.r, sun->color.g, sun->color.b} * (sun->intensity * overcast);
}

Vector3 ViewState::SunDirection() const {
  Vector3 d = sun ? sun->direction.normalized() : Vector3{};
  return d.sqrMagnitude() > 0.0f ? d : Vector3{0.3f, -0.8f, 0.5f}.normalized();
}

}  // namespace taiga
