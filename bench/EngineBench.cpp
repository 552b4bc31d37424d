#include <benchmark/benchmark.h>

#include "platform/engine/Api.h"

namespace taiga {
namespace {

/// A component with a cheap frame hook, and one with a routine that waits a frame at a time.
class BenchSpinner : public Component {
  TAIGA_COMPONENT(BenchSpinner)
 public:
  float angle = 0;
  void OnFrame() override { angle += Time::deltaTime(); }
};
TAIGA_REGISTER(BenchSpinner)

class BenchTicker : public Component {
  TAIGA_COMPONENT(BenchTicker)
 public:
  int ticks = 0;
  Routine Tick() {
    for (;;) {
      ++ticks;
      co_await Wait::NextFrame();
    }
  }
};
TAIGA_REGISTER(BenchTicker)

// One frame of 10,000 objects with frame hooks and 1,000 running routines.
void EngineFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  EngineConfig config;
  config.headless = true;
  Engine engine(config);
  for (int i = 0; i < 10000; ++i) engine.CreateObject("Spinner")->AddComponent<BenchSpinner>();
  for (int i = 0; i < 1000; ++i) {
    auto* t = engine.CreateObject("Ticker")->AddComponent<BenchTicker>();
    t->StartRoutine(t->Tick());
  }
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  state.counters["objects"] = double(engine.objectCount());
  state.counters["routines"] = engine.routines().count();
}
BENCHMARK(EngineFrame)->Name("Engine/Frame")->Unit(benchmark::kMicrosecond);

// Building and destroying a copy of a 20-object template (pooled popups, spawned cars).
void EngineInstantiate(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true});
  SceneObject* tmpl = engine.CreateObject("Template");
  for (int i = 0; i < 19; ++i) engine.CreateObject("Part", &tmpl->transform())->AddComponent<BenchSpinner>();
  for (auto _ : state) {
    SceneObject* copy = engine.Instantiate(*tmpl);
    engine.Destroy(copy);
    engine.RunFrame(0);
  }
}
BENCHMARK(EngineInstantiate)->Name("Engine/Instantiate")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
