#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/Api.h"
#include "vehicle/VdxSkidmarks.h"

namespace taiga {
namespace {

/// A full rebuild of the mark mesh with all 1,024 slots in use: eight wheels' strips of 128 sections
/// curving over gently sloped ground, the frame after a new mark was added.
void SkidmarkRebuild(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  VdxSkidmarks* marks = engine.CreateObject("Skidmarks")->AddComponent<VdxSkidmarks>();
  const Vector3 normal = Vector3(0.1f, 1, 0.05f).normalized();
  for (int wheel = 0; wheel < 8; ++wheel) {
    int last = -1;
    for (int i = 0; i < 128; ++i) {
      const float s = float(i) * 0.2f;
      const Vector3 pos(float(wheel) * 1.5f + std::sin(s * 0.3f), 0.1f * s, s);
      last = marks->AddSkidMark(pos, normal, 0.3f + 0.005f * float(i), last);
    }
  }
  for (auto _ : state) {
    marks->updated = true;
    marks->UpdateMesh();
    benchmark::DoNotOptimize(marks->markMesh()->vertices().data());
  }
  state.counters["quads"] = double(marks->markMesh()->vertexCount() / 4);
}
BENCHMARK(SkidmarkRebuild)->Name("Vehicle/SkidmarkRebuild")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
