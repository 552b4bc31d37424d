#include <benchmark/benchmark.h>

#include "platform/engine/Api.h"
#include "platform/engine/SceneLoader.h"
#include "platform/physics/Collision.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VehicleDamage.h"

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

/// A 2 x 1 m body panel of 100 x 50 vertices (a triangulated grid) on a truck whose hooks are off.
SceneObject* DentPanel(Engine& engine, VdxCarControllerV2*& car) {
  SceneObject* truck = engine.CreateObject("Truck");
  car = truck->AddComponent<VdxCarControllerV2>();
  car->SetEnabled(false);
  SceneObject* panel = engine.CreateObject("Panel", &truck->transform());
  constexpr int kColumns = 100, kRows = 50;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) vertices.push_back({0, float(r) / (kRows - 1), 2 * float(c) / (kColumns - 1) - 1});
  for (int r = 0; r + 1 < kRows; ++r)
    for (int c = 0; c + 1 < kColumns; ++c) {
      const int i = r * kColumns + c;
      triangles.insert(triangles.end(), {i, i + kColumns, i + 1, i + 1, i + kColumns, i + kColumns + 1});
    }
  Mesh& mesh = panel->AddComponent<MeshFilter>()->mesh();
  mesh.SetVertices(std::move(vertices));
  mesh.SetTriangles(std::move(triangles));
  return panel;
}

/// One dent of a 5,000-vertex panel from a side impact at 20 m/s with three contact points (the vertex
/// pass per contact, then normals and bounds once).
void Dent(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  VdxCarControllerV2* car = nullptr;
  SceneObject* panel = DentPanel(engine, car);
  MeshFilter* filter = panel->GetComponent<MeshFilter>();
  const std::vector<Vector3> original = filter->mesh().vertices();
  Collision hit;
  for (float z : {-0.3f, 0.0f, 0.3f}) {
    ContactPoint p;
    p.point = {0, 0.5f, z};
    p.normal = {-1, 0, 0};
    hit.contacts.push_back(p);
  }
  car->localVector = Vector3(-20, 0, 0) / 50;
  for (auto _ : state) {
    VehicleDamage::DeformMesh(*car, filter->mesh(), original, hit, 1, panel->transform(), car->rot);
    benchmark::DoNotOptimize(filter->mesh().vertices().data());
  }
  state.counters["vertices"] = double(filter->mesh().vertexCount());
}
BENCHMARK(Dent)->Name("Vehicle/Dent")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
