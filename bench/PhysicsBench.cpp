#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TerrainData.h"

namespace taiga {
namespace {

constexpr float kStep = 0.02f;
constexpr int kVehicles = 20;

// A level-sized scene: a 513 x 513 heightfield over 1 km with gentle hills, trucks driving in circles,
// and loose boxes of which some are kept moving.
struct LevelScene {
  PhysicsWorld world;
  std::vector<BodyId> vehicles, boxes;
  std::vector<WheelId> wheels;

  LevelScene(int boxCount) {
    TerrainData terrain(513, {1000, 30, 1000}, 64, 64, 3);
    for (int z = 0; z < 513; ++z)
      for (int x = 0; x < 513; ++x)
        terrain.SetHeight(x, z, 0.5f + 0.02f * std::sin(x * 0.05f) * std::cos(z * 0.04f));
    BodyId ground = world.CreateBody({BodyKind::Static, {-500, -15, -500}, {}, {}});
    ColliderDesc c;
    c.shape.type = ShapeType::Heightfield;
    c.shape.heightfield = terrain.shape();
    world.AddCollider(ground, c);
    for (int i = 0; i < kVehicles; ++i) AddVehicle({float(i % 5) * 30 - 60, 2, float(i / 5) * 30 - 45});
    for (int i = 0; i < boxCount; ++i) AddBox({float(i % 20) * 4 - 40, 3, float(i / 20) * 4 + 40});
    Run(100);  // settle and get going
  }

  void AddVehicle(Vector3 at) {
    BodyDesc d{BodyKind::Dynamic, at, {}, {}};
    d.settings.mass = 1500;
    BodyId body = world.CreateBody(d);
    ColliderDesc chassis;
    chassis.shape.size = {2, 0.8f, 4.5f};
    world.AddCollider(body, chassis);
    world.SetCenterOfMass(body, {0, -0.2f, 0});
    world.SetVehicleSubsteps(body, {30, 20, 20});
    for (Vector3 w : {Vector3{-0.9f, -0.3f, 1.5f}, Vector3{0.9f, -0.3f, 1.5f}, Vector3{-0.9f, -0.3f, -1.5f}, Vector3{0.9f, -0.3f, -1.5f}}) {
      WheelDesc wd;
      wd.localPosition = w;
      wd.radius = 0.45f;
      wd.spring = 35000;
      wd.damper = 3500;
      wd.suspensionDistance = 0.3f;
      wd.mass = 40;
      wd.motorTorque = w.z < 0 ? 400.0f : 0.0f;
      wd.steerAngle = w.z > 0 ? 12.0f : 0.0f;
      wheels.push_back(world.AddWheel(body, wd));
    }
    vehicles.push_back(body);
  }

  void AddBox(Vector3 at) {
    BodyDesc d{BodyKind::Dynamic, at, {}, {}};
    d.settings.mass = 20;
    BodyId b = world.CreateBody(d);
    ColliderDesc c;
    c.shape.size = {0.8f, 0.8f, 0.8f};
    world.AddCollider(b, c);
    boxes.push_back(b);
  }

  // The first 40 boxes get a nudge every step so they never sleep.
  void Nudge(int step) {
    for (size_t i = 0; i < boxes.size() && i < 40; ++i)
      world.AddForce(boxes[i], {std::sin(float(step + i)) * 60.0f, 0, std::cos(float(step + i)) * 60.0f});
  }

  void Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      Nudge(i);
      world.Step(kStep);
    }
  }
};

// Besides the times: the vehicles' mean speed (m/s) and how many boxes are awake, to show the scene did
// what it claims.
void Report(benchmark::State& state, const LevelScene& scene, double seconds, int steps) {
  const double perStepUs = seconds * 1e6 / steps;
  state.counters["us_per_step"] = perStepUs;
  state.counters["us_per_vehicle"] = perStepUs / kVehicles;
  double speed = 0;
  for (BodyId v : scene.vehicles) speed += scene.world.GetVelocity(v).magnitude() / kVehicles;
  int awake = 0;
  for (BodyId b : scene.boxes) awake += scene.world.IsSleeping(b) ? 0 : 1;
  state.counters["vehicle_speed"] = speed;
  state.counters["boxes_awake"] = awake;
}

template <int kBoxes>
void Measure(benchmark::State& state) {
  LevelScene scene(kBoxes);
  double seconds = 0;
  int steps = 0;
  for (auto _ : state) {
    scene.Nudge(steps);
    auto t0 = std::chrono::steady_clock::now();
    scene.world.Step(kStep);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++steps;
  }
  Report(state, scene, seconds, steps);
}

// One physics step of the level: 20 four-wheel vehicles (20 sub-steps) driving, 200 loose boxes of which
// 40 are kept awake, on a 513 x 513 heightfield. us_per_vehicle is the whole step over 20.
void LevelStep(benchmark::State& state) { Measure<200>(state); }
// The same vehicles alone: us_per_vehicle is then the wheel model's and the chassis' share.
void VehiclesStep(benchmark::State& state) { Measure<0>(state); }

BENCHMARK(LevelStep)->Name("Physics/LevelStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(VehiclesStep)->Name("Physics/VehiclesStep")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
