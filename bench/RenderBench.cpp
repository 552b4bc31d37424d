/*
 * Times the renderer on two fixed scenes at 1280 x 720 in a headless window: thousands of
 * instances in two batches, and about 100k triangles in separate draws. Each benchmark takes the
 * shared renderer or skips with an error, adds its objects to a common camera, fog and sun, then
 * hands the frame to one timed loop.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/render/gl/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/gl/Window.h"

namespace taiga {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// One offscreen context for every render benchmark.
Renderer* OffscreenRenderer() {
  static std::unique_ptr<Window> window;
  // Declared after the window, so at exit it is destroyed first, while its window still exists.
  static std::unique_ptr<Renderer> renderer;
  // The window stays set even when opening or initialising fails, so a failure is not retried and
  // later callers get null too.
  if (!window) {
    window = std::make_unique<Window>();
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.headless = true;
    if (window->Open(settings)) {
      renderer = std::make_unique<Renderer>();
      if (!renderer->Initialize()) renderer.reset();
    }
  }
  return renderer.get();
}

RenderFrame ForestFrame() {
  RenderFrame f;
  f.camera.position = {0, 6, -20};
  f.camera.rotation = Quaternion::Euler(12, 0, 0);
  f.environment.fog = true;
  f.environment.fogDensity = 0.01f;
  LightSource sun;
  sun.direction = Vector3{0.4f, -0.7f, 0.6f}.normalized();
  f.lights.push_back(sun);
  return f;
}

// Draws and waits for the pixels, so the time includes the rasteriser's work.
void DrawFrames(benchmark::State& state, Renderer& renderer, const RenderFrame& frame) {
  for (auto _ : state) {
    renderer.Render(frame, kWidth, kHeight);
    // GL may only queue a frame's commands; reading back one pixel makes them finish inside the
    // timed loop.
    benchmark::DoNotOptimize(renderer.ReadPixels(1, 1));
  }
  state.counters["drawCalls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
  state.counters["culled"] = renderer.stats().culled;
}

// 5,000 trees (trunk and crown) on a 100 x 50 grid, 4 m apart, drawn as two instanced batches.
void InstancedTrees5000(benchmark::State& state) {
  Renderer* renderer = OffscreenRenderer();
  if (!renderer) return state.SkipWithError("no offscreen GL context");
  Mesh crown = Shapes::Cone(1.5f, 4, 8), trunk = Shapes::Cylinder(0.25f, 2, 6);
  Material leaves("Leaves"), bark("Bark");
  leaves.SetColor({0.1f, 0.35f, 0.12f, 1});
  bark.SetColor({0.35f, 0.25f, 0.15f, 1});
  RenderFrame f = ForestFrame();
  InstanceBatch crowns{&crown, &leaves, {}, 0}, trunks{&trunk, &bark, {}, 0};
  for (int i = 0; i < 5000; ++i) {
    // Index 250 is column 50, row 2, so x = 0 and z = 8; the row needs the integer division.
    float x = float(i % 100) * 4 - 200, z = float(i / 100) * 4;
    crowns.models.push_back(Matrix4x4::TRS({x, 3, z}, {}, Vector3::one()));
    trunks.models.push_back(Matrix4x4::TRS({x, 1, z}, {}, Vector3::one()));
  }
  f.batches = {crowns, trunks};
  DrawFrames(state, *renderer, f);
}
BENCHMARK(InstancedTrees5000)->Name("Render/InstancedTrees5000")->Unit(benchmark::kMillisecond);

// About 100k triangles in view: a 160 x 160 cell terrain (51k) and 48 spheres of 1,024 triangles.
void Triangles100k(benchmark::State& state) {
  Renderer* renderer = OffscreenRenderer();
  if (!renderer) return state.SkipWithError("no offscreen GL context");
  // 161 samples a side bound 160 cells; two triangles each make 51,200, and the spheres' 49,152
  // bring the scene to 100,352.
  std::vector<float> heights(161 * 161);
  for (size_t i = 0; i < heights.size(); ++i) heights[i] = 0.5f + 0.5f * std::sin(float(i % 161) * 0.2f);
  Mesh terrain = Shapes::Terrain(heights, 161, {200, 3, 200});
  Mesh sphere = Shapes::Sphere(1.5f, 32, 16);
  Material ground("Ground"), paint("Paint");
  ground.SetColor({0.3f, 0.5f, 0.2f, 1});
  paint.SetColor({0.8f, 0.2f, 0.1f, 1});
  RenderFrame f = ForestFrame();
  f.draws.push_back({&terrain, &ground, Matrix4x4::TRS({-100, -2, -10}, {}, Vector3::one())});
  for (int i = 0; i < 48; ++i) {
    // Eight columns centred on x = 0, from -17.5 to 17.5, in six rows from z = 0 to 30.
    Vector3 at{float(i % 8) * 5 - 17.5f, 1, float(i / 8) * 6};
    f.draws.push_back({&sphere, &paint, Matrix4x4::TRS(at, {}, Vector3::one())});
  }
  DrawFrames(state, *renderer, f);
}
BENCHMARK(Triangles100k)->Name("Render/Triangles100k")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace taiga
