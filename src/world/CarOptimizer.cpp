/*
 * Hides cars that lie too far from the main camera by switching their mesh renderers, without
 * touching the cars' active state. The first frame gathers the cars once into three parallel
 * lists, where one index means one car, and starts the routine that repeats the check; cars added
 * below the object later are not covered.
 */
#include "world/CarOptimizer.h"

#include "core/LevelState.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/MeshRenderer.h"
#include "world/CarAI.h"

namespace taiga {

TAIGA_REGISTER(CarOptimizer)

void CarOptimizer::Reflect(TypeBuilder<CarOptimizer>& t) {
  using C = CarOptimizer;
  TAIGA_FIELDS(t, C, player, children, childrenGameobjecs, carAI);
}

void CarOptimizer::OnFirstFrame() {
  if (const LevelState* level = LevelState::Current()) player = level->PlayerTruck();
  carAI.clear();
  children.clear();
  childrenGameobjecs.clear();
  for (CarAI* car : GetComponentsInChildren<CarAI>(true)) {
    carAI.push_back(car);
    children.push_back(&car->transform());
    childrenGameobjecs.push_back(&car->object());
  }
  StartRoutine(DistanceOptimisation());
}

Routine CarOptimizer::DistanceOptimisation() {
  while (true) {
    Optimize();
    co_await Wait::Seconds(kPeriod);
  }
}

// The draw distance is the camera's culling distance for the car's layer, or its far plane.
void CarOptimizer::Optimize() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 eye = camera->transform().position();
  for (const auto& car : children) {
    if (!car) continue;
    const int layer = car->object().layer;
    float reach = camera->farClipPlane;
    // A layer without an entry, or with an entry of 0, keeps the far plane. With a far plane of
    // 500 and 120 for the car's layer, a car 130 away is hidden.
    if (layer >= 0 && layer < int(camera->layerCullDistances.size()) && camera->layerCullDistances[size_t(layer)] > 0)
      reach = camera->layerCullDistances[size_t(layer)];
    const bool shown = Vector3::Distance(car->position(), eye) <= reach;
    for (MeshRenderer* r : car->object().GetComponentsInChildren<MeshRenderer>(true))
      if (r->enabled() != shown) r->SetEnabled(shown);
  }
}

}  // namespace taiga
