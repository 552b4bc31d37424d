#include <benchmark/benchmark.h>

#include <cmath>

#include "cameras/VdxCarCamera.h"
#include "damage/Deformable.h"
#include "damage/Deformer.h"
#include "platform/engine/Api.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Shapes.h"
#include "platform/render/components/MeshFilter.h"

namespace taiga {
namespace {

/// One frame of a truck in mud: a 10 m square mud patch of 141 x 141 = 19,881 vertices with a mesh
/// collider, and eight wheel-sized deformer points pressing it while the truck rolls to and fro, so
/// every frame rewrites the mesh and refits the collider (the physics step runs in the frame).
void DeformableFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  SceneObject* mud = engine.CreateObject("Mud");
  mud->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(Shapes::Plane(10, 10, 140)));
  mud->AddComponent<MeshCollider>();
  auto* patch = mud->AddComponent<Deformable>();
  patch->_deformMagnifier = 0.12f;
  patch->_effectRange = 0.35f;
  patch->fadeSpeed = 6;
  SceneObject* truck = engine.CreateObject("Truck");
  for (int i = 0; i < 8; ++i) {
    SceneObject* point = engine.CreateObject("Deformer", &truck->transform());
    point->transform().SetLocalPosition({i % 2 ? 1.0f : -1.0f, 0.45f, -2.4f + 1.6f * float(i / 2)});
    point->AddComponent<Deformer>()->SetSpacing(0.5f);
  }
  engine.CreateObject("Main Camera")->AddComponent<VdxCarCamera>()->playerCar = &truck->transform();
  engine.RunFrame(0.02f);
  int frame = 0;
  for (auto _ : state) {
    truck->transform().SetPosition({0, 0, 1.5f * std::sin(float(frame++) * 0.05f)});
    engine.RunFrame(0.02f);
  }
  state.counters["vertices"] = double(patch->vertices().size());
}
BENCHMARK(DeformableFrame)->Name("World/DeformableFrame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
