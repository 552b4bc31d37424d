#include <benchmark/benchmark.h>

#include "platform/engine/Api.h"
#include "platform/engine/SceneLoader.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

/// The controller's own work in one physics step of one driven truck (engine, gearbox torque, brakes,
/// aids, steering), without the physics world's step: the truck stands on the test track at full
/// throttle and full lock, and the step hook is called directly.
void ControllerStep(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR, .truck = "UAZ"});
  if (!engine.LoadSceneNow("testtrack")) {
    state.SkipWithError("testtrack did not load");
    return;
  }
  for (int i = 0; i < 180; ++i) engine.RunFrame(1 / 60.f);  // settle and start the engine
  VdxCarControllerV2* car = engine.FindObjectOfType<VdxCarControllerV2>();
  if (!car) {
    state.SkipWithError("no truck");
    return;
  }
  car->mobileController = false;
  car->gasInput = 1;
  car->steerInput = 1;
  for (auto _ : state) {
    car->OnPhysicsStep();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ControllerStep)->Name("Vehicle/ControllerStep")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
