#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/Tags.h"
#include "platform/engine/Api.h"
#include "platform/engine/SceneLoader.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "vehicle/VdxCarControllerV2.h"
#include "world/CarAI.h"
#include "world/VdxAICarController.h"
#include "world/VdxAIWaypointsContainer.h"
#include "world/Waypoint.h"

namespace taiga {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCars = 60, kTrucks = 6;

// The rolling ground of the reference physics scenes (0.2 .. 20 m), 512 m a side, centred on the origin.
float Hill(float x, float z) {
  return 10 + 5 * std::sin(2 * kPi * x / 256) * std::cos(2 * kPi * z / 256) + 3 * std::sin(2 * kPi * (x + z) / 220) +
         2 * std::cos(2 * kPi * (x - z) / 160);
}

/// A hilly map with a 150 m ring road of nodes 8 m apart carrying 60 traffic cars, and 6 AI-driven
/// Urals lapping a 90 m ring of eight waypoints on the navigation mesh.
struct TrafficWorld {
  std::unique_ptr<Engine> engine;
  std::vector<CarAI*> cars;
  std::vector<VdxAICarController*> drivers;
  int carCount = kCars;

  bool Build() {
    Log::SetQuiet(true);
    engine = std::make_unique<Engine>(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
    Engine& e = *engine;
    e.BeginBatch();
    SceneObject* ground = e.CreateObject("Terrain");
    ground->transform().SetPosition({-256, 0, -256});
    auto* terrain = ground->AddComponent<TerrainCollider>();
    terrain->size = {512, 20, 512};
    terrain->resolution = 257;
    for (int j = 0; j < 257; ++j)
      for (int i = 0; i < 257; ++i) terrain->heights.push_back(Hill(i * 2.0f - 256, j * 2.0f - 256) / 20);
    const int nodes = int(2 * kPi * 150 / 8);
    std::vector<Waypoint*> ring;
    for (int k = 0; k < nodes; ++k) {
      const float a = 2 * kPi * k / nodes;
      const float x = 150 * std::cos(a), z = 150 * std::sin(a);
      SceneObject* n = e.CreateObject("Node" + std::to_string(k));
      n->tag = Tags::kNode;
      n->layer = 2;
      n->transform().SetPosition({x, Hill(x, z) + 0.5f, z});
      auto* w = n->AddComponent<Waypoint>();
      w->manual = true;
      ring.push_back(w);
    }
    for (int k = 0; k < nodes; ++k) ring[size_t(k)]->possibleNodes = {&ring[size_t((k + 1) % nodes)]->object()};
    for (int c = 0; c < carCount; ++c) {
      const int k = c * nodes / carCount;
      SceneLoader loader(e);
      SceneObject* car = loader.InstantiatePrefab(c % 3 == 0 ? "TrafficTruck" : c % 3 == 1 ? "TrafficVan" : "TrafficCar");
      if (!car) return false;
      car->transform().SetPosition(ring[size_t(k)]->transform().position() - Vector3(0, 0.5f, 0));
      CarAI* ai = car->GetComponent<CarAI>();
      ai->curNode = &ring[size_t((k + 1) % nodes)]->object();
      ai->UpdateSpeeds(true);
      cars.push_back(ai);
    }
    SceneObject* loop = e.CreateObject("Loop");
    auto* container = loop->AddComponent<VdxAIWaypointsContainer>();
    for (int k = 0; k < 8; ++k) {
      const float a = 2 * kPi * k / 8;
      SceneObject* w = e.CreateObject(std::to_string(k), &loop->transform());
      w->transform().SetPosition({90 * std::cos(a), Hill(90 * std::cos(a), 90 * std::sin(a)), 90 * std::sin(a)});
      container->waypoints.push_back(&w->transform());
    }
    e.EndBatch();
    e.System<NavSystem>().Rebuild();
    for (int t = 0; t < kTrucks; ++t) {
      const float a = 2 * kPi * t / kTrucks;
      const float x = 90 * std::cos(a), z = 90 * std::sin(a);
      SceneLoader loader(e);
      SceneObject* truck = loader.InstantiatePrefab("Ural");
      if (!truck) return false;
      truck->tag = "Untagged";
      truck->transform().SetPositionAndRotation({x, Hill(x, z) + 0.6f, z}, Quaternion::Euler(0, -a * 180 / kPi, 0));
      if (auto* car = truck->GetComponent<VdxCarControllerV2>()) car->dashBoard = false;
      drivers.push_back(truck->AddComponent<VdxAICarController>());
    }
    for (int f = 0; f < 240; ++f) e.RunFrame(1 / 60.f);  // engines started, cars rolling
    return true;
  }
};

/// One rendered frame of the whole world headless: 60 traffic cars, 6 AI trucks with their physics.
void TrafficFrame(benchmark::State& state) {
  TrafficWorld w;
  if (!w.Build()) {
    state.SkipWithError("prefabs did not load");
    return;
  }
  for (auto _ : state) w.engine->RunFrame(1 / 60.f);
  int moving = 0, active = 0;
  for (CarAI* car : w.cars) {
    moving += car->object().activeSelf() && car->speed > 0;
    active += car->object().activeSelf();
  }
  state.counters["carsDriving"] = moving;
  state.counters["carsActive"] = active;
  if (!w.cars.empty()) state.counters["firstCarStop"] = double(w.cars[0]->StopReason().size());
}
BENCHMARK(TrafficFrame)->Name("World/TrafficFrame")->Unit(benchmark::kMillisecond);

/// The same frame without the traffic cars: the difference to World/TrafficFrame is what the 60 cars
/// cost in all (their own frame, their kinematic bodies and trigger volumes in the physics step).
void TrafficFrameNoCars(benchmark::State& state) {
  TrafficWorld w;
  w.carCount = 0;
  if (!w.Build()) {
    state.SkipWithError("prefabs did not load");
    return;
  }
  for (auto _ : state) w.engine->RunFrame(1 / 60.f);
}
BENCHMARK(TrafficFrameNoCars)->Name("World/TrafficFrame/NoCars")->Unit(benchmark::kMillisecond);

/// The 60 traffic cars' own frame (turning, moving, their three rays each), without the rest.
void TrafficCars(benchmark::State& state) {
  TrafficWorld w;
  if (!w.Build()) {
    state.SkipWithError("prefabs did not load");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    for (CarAI* car : w.cars) car->OnFrame();
    if (++n % 60 == 0) {  // let the physics world see where the cars went
      state.PauseTiming();
      w.engine->RunFrame(1 / 60.f);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * kCars);
}
BENCHMARK(TrafficCars)->Name("World/TrafficFrame/Cars")->Unit(benchmark::kMicrosecond);

/// One AI driver's physics step (path agent steer, six rays, pedals, stuck timer) on top of its truck.
void AIDriverStep(benchmark::State& state) {
  TrafficWorld w;
  if (!w.Build()) {
    state.SkipWithError("prefabs did not load");
    return;
  }
  for (auto _ : state)
    for (VdxAICarController* ai : w.drivers) ai->OnPhysicsStep();
  state.SetItemsProcessed(state.iterations() * kTrucks);
  int laps = 0;
  for (VdxAICarController* ai : w.drivers) laps += ai->totalWaypointPassed;
  state.counters["waypointsPassed"] = laps;
}
BENCHMARK(AIDriverStep)->Name("World/TrafficFrame/AIStep")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
