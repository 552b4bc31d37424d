#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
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

// ---- The two reference scenes ---------------------------------------------------------------------
// Scene L (20 trucks, 200 boxes) and scene F (3 trucks, 10 kinematic cars, a log pile) on one
// 513 x 513 terrain, built with the game's physics world and wheels as the trucks use them. As in the
// game, collision events are asked for where a component listens: the trucks and the cargo logs; the
// terrain, boxes, stakes and traffic cars have no collision hooks.

constexpr float kPi = 3.14159265f;
constexpr int kWarmUpSteps = 200;
constexpr int kTimedSteps = 500;
constexpr int kTruckSubSteps = 20;

float ReferenceHeight(float x, float z) {
  return 10 + 5 * std::sin(2 * kPi * x / 256) * std::cos(2 * kPi * z / 256) + 3 * std::sin(2 * kPi * (x + z) / 220) +
         2 * std::cos(2 * kPi * (x - z) / 160);
}

// Drag in the world's 1 / (1 + d dt) form that equals a per-second factor (1 - c).
float DragFor(float c) { return (std::pow(1 - c, -kStep) - 1) / kStep; }

// The world's contacts average both frictions; against the terrain's 1.0 a collider of 2f - 1 gives f.
float AverageFriction(float f) { return 2 * f - 1; }

struct ReferenceScene {
  PhysicsWorld world{WorldSettings{{0, -9.8f, 0}, 1, 10}};
  std::vector<BodyId> trucks;
  std::vector<std::array<WheelId, 4>> truckWheels;
  std::vector<BodyId> cars, loose;
  std::vector<float> carRadius;
  std::vector<Vector3> looseStart;
  int step = 0;

  ReferenceScene() {
    HeightfieldShape field;
    field.resolution = 513;
    field.size = {512, 20, 512};
    field.heights.resize(513 * 513);
    for (int j = 0; j < 513; ++j)
      for (int i = 0; i < 513; ++i) field.heights[size_t(j) * 513 + i] = ReferenceHeight(float(i - 256), float(j - 256)) / 20;
    BodyId ground = world.CreateBody({BodyKind::Static, {-256, 0, -256}, {}, {}});
    ColliderDesc c;
    c.shape.type = ShapeType::Heightfield;
    c.shape.heightfield = std::make_shared<HeightfieldShape>(std::move(field));
    c.friction = 1.0f;
    c.contactEvents = false;
    world.AddCollider(ground, c);
  }

  void AddTruck(float x, float z) {
    const float hardX = 1.0f, hardZ = 1.8f;
    float top = -1e9f;
    for (float sx : {-hardX, hardX})
      for (float sz : {-hardZ, hardZ}) top = std::max(top, ReferenceHeight(x + sx, z + sz));
    BodyDesc d{BodyKind::Dynamic, {x, top + 1.8f, z}, {}, {}};
    d.settings.mass = 6000;
    d.settings.drag = DragFor(0.3f);
    d.settings.angularDrag = DragFor(0.1f);
    d.settings.sleepThreshold = 0;  // never sleeps
    BodyId body = world.CreateBody(d);
    ColliderDesc chassis;
    chassis.shape.size = {2.2f, 1.5f, 5};
    chassis.friction = AverageFriction(0.5f);
    world.AddCollider(body, chassis);
    world.SetVehicleSubsteps(body, {30, kTruckSubSteps, kTruckSubSteps});
    std::array<WheelId, 4> ids;
    int n = 0;
    for (float sz : {hardZ, -hardZ})
      for (float sx : {-hardX, hardX}) {
        // The hard point is the ray start; the spring is free at 0.4 m and the travel stops 0.3 m above.
        WheelDesc w;
        w.localPosition = {sx, -0.8f - 0.1f, sz};
        w.radius = 0.55f;
        w.suspensionDistance = 0.3f;
        w.targetPosition = 0;
        w.spring = 24.5f * 6000;
        w.damper = 15000;
        w.forceAppPointDistance = 1.5f;
        w.mass = 40;
        w.wheelDampingRate = 0;
        w.forwardFriction = {0.4f, 1.0f, 0.8f, 1.0f, 1.0f};
        w.sidewaysFriction = {0.2f, 1.0f, 0.5f, 1.0f, 1.0f};
        ids[n++] = world.AddWheel(body, w);
      }
    trucks.push_back(body);
    truckWheels.push_back(ids);
  }

  BodyId AddLoose(BodyDesc d, const ColliderDesc& c) {
    BodyId b = world.CreateBody(d);
    world.AddCollider(b, c);
    loose.push_back(b);
    looseStart.push_back(d.position);
    return b;
  }

  void AddBox(float x, float z, bool neverSleeps) {
    BodyDesc d{BodyKind::Dynamic, {x, ReferenceHeight(x, z) + 0.8f, z}, {}, {}};
    d.settings.mass = 200;
    d.settings.drag = d.settings.angularDrag = DragFor(0.1f);
    // The others sleep below 0.8 m/s, the rigid-body library's own default the reference figures use.
    d.settings.sleepThreshold = neverSleeps ? 0.0f : 0.32f;
    ColliderDesc c;
    c.friction = AverageFriction(0.8f);
    c.contactEvents = false;
    AddLoose(d, c);
  }

  void AddCar(int k) {
    BodyDesc d{BodyKind::Kinematic, {}, {}, {}};
    BodyId b = world.CreateBody(d);
    ColliderDesc c;
    c.shape.size = {1.8f, 1.5f, 4.5f};
    c.contactEvents = false;
    world.AddCollider(b, c);
    cars.push_back(b);
    carRadius.push_back(200 + 15 * float(k % 2));
    world.SetPose(b, CarPosition(k, 0), CarRotation(k, 0));
  }

  float CarAngle(int k, int atStep) const {
    const float dir = k % 2 == 0 ? 1.0f : -1.0f;
    return 2 * kPi * float(k) / 10 + dir * 12.0f * atStep * kStep / carRadius[k];
  }
  Vector3 CarPosition(int k, int atStep) const {
    const float a = CarAngle(k, atStep);
    const float x = carRadius[k] * std::cos(a), z = carRadius[k] * std::sin(a);
    return {x, ReferenceHeight(x, z) + 1.05f, z};
  }
  Quaternion CarRotation(int k, int atStep) const {
    const float a = CarAngle(k, atStep);
    const float dir = k % 2 == 0 ? 1.0f : -1.0f;
    const Vector3 tangent{-std::sin(a) * dir, 0, std::cos(a) * dir};
    return Quaternion::LookRotation(tangent, Vector3::up());
  }

  // A pile of 40 logs along x in rows of 10 + 9 + 8 + 7 + 6 between four stakes.
  void AddLogPile(float cx, float cz) {
    BodyId stakes = world.CreateBody({BodyKind::Static, {cx, 0, cz}, {}, {}});
    for (float sx : {-2.0f, 2.0f})
      for (float sz : {-2.66f, 2.66f}) {
        ColliderDesc s;
        s.shape.size = {0.2f, 3, 0.2f};
        s.position = {sx, ReferenceHeight(cx + sx, cz + sz) + 1.5f, sz};
        s.contactEvents = false;
        world.AddCollider(stakes, s);
      }
    constexpr float kRadius = 0.25f, kPitch = 0.51f;
    const float rise = kPitch * std::sqrt(3.0f) / 2;
    std::vector<float> below;  // heights of the row beneath, by position
    for (int row = 0; row < 5; ++row) {
      const int count = 10 - row;
      std::vector<float> heights;
      for (int i = 0; i < count; ++i) {
        const float z = cz + (float(i) - float(count - 1) / 2) * kPitch;
        float y;
        if (row == 0) {
          y = -1e9f;
          for (float x = cx - 3; x <= cx + 3; x += 0.5f) y = std::max(y, ReferenceHeight(x, z));
          y += kRadius + 0.002f;
        } else {
          y = std::max(below[i], below[i + 1]) + rise;
        }
        heights.push_back(y);
        BodyDesc d{BodyKind::Dynamic, {cx, y, z}, {}, {}};
        d.settings.mass = 300;
        d.settings.drag = d.settings.angularDrag = DragFor(0.1f);
        d.settings.sleepThreshold = 0;  // awake logs
        ColliderDesc c;
        c.shape.type = ShapeType::Capsule;
        c.shape.radius = kRadius;
        c.shape.height = 6;
        c.shape.direction = 0;
        c.friction = AverageFriction(0.8f);
        AddLoose(d, c);
      }
      below = heights;
    }
  }

  // The work of one timed step: drive and steer, the cars' poses, then the physics step.
  void Tick() {
    const float t = float(step) * kStep;
    for (size_t k = 0; k < trucks.size(); ++k) {
      const float steer = (0.15f + 0.10f * std::sin(2 * kPi * t / 8 + 0.9f * float(k))) * 180 / kPi;
      for (int i = 0; i < 4; ++i) {
        WheelDesc w = world.GetWheel(truckWheels[k][i]);
        const bool front = i < 2;
        w.steerAngle = front ? steer : 0;
        w.motorTorque = front ? 0 : 3300;
        world.SetWheel(truckWheels[k][i], w);
      }
    }
    for (size_t k = 0; k < cars.size(); ++k)
      world.MoveKinematic(cars[k], CarPosition(int(k), step + 1), CarRotation(int(k), step + 1));
    world.Step(kStep);
    ++step;
  }

  void WarmUp() {
    for (int i = 0; i < kWarmUpSteps; ++i) Tick();
    for (size_t i = 0; i < loose.size(); ++i) looseStart[i] = world.GetPosition(loose[i]);
  }
};

std::unique_ptr<ReferenceScene> BuildSceneL() {
  auto s = std::make_unique<ReferenceScene>();
  for (float z : {-135.0f, -45.0f, 45.0f, 135.0f})
    for (float x : {-180.0f, -90.0f, 0.0f, 90.0f, 180.0f}) s->AddTruck(x, z);
  int k = 0;
  for (float z : {-180.0f, -90.0f, 0.0f, 90.0f, 180.0f})
    for (int i = 0; i < 40; ++i, ++k) s->AddBox(-195.0f + 10.0f * float(i), z, k % 5 == 0);
  return s;
}

std::unique_ptr<ReferenceScene> BuildSceneF() {
  auto s = std::make_unique<ReferenceScene>();
  s->AddTruck(-20, -45);
  s->AddTruck(60, 45);
  s->AddTruck(-160, 60);
  for (int k = 0; k < 10; ++k) s->AddCar(k);
  s->AddLogPile(-67, 8);
  return s;
}

// Kept out of line so callgrind can count exactly the timed steps (--toggle-collect=*TimedTick*).
__attribute__((noinline)) void TimedTick(ReferenceScene& scene) { scene.Tick(); }

// The sanity figures: share of wheels in contact, mean truck speed, loose bodies awake, their largest drift.
void ReportReference(benchmark::State& state, const ReferenceScene& s, double seconds, int steps, int awakeAfterWarmUp) {
  state.counters["us_per_step"] = seconds * 1e6 / std::max(steps, 1);
  int grounded = 0, total = 0;
  double speed = 0;
  for (size_t k = 0; k < s.trucks.size(); ++k) {
    speed += s.world.GetVelocity(s.trucks[k]).magnitude() / double(s.trucks.size());
    for (WheelId w : s.truckWheels[k]) {
      grounded += s.world.GetWheelState(w).isGrounded ? 1 : 0;
      ++total;
    }
  }
  double drift = 0;  // over the timed run
  for (size_t i = 0; i < s.loose.size(); ++i)
    drift = std::max(drift, double((s.world.GetPosition(s.loose[i]) - s.looseStart[i]).magnitude()));
  state.counters["wheels_in_contact"] = total ? double(grounded) / total : 0;
  state.counters["truck_speed"] = speed;
  state.counters["awake_after_warmup"] = awakeAfterWarmUp;
  state.counters["loose_drift_max"] = drift;
}

int Awake(const ReferenceScene& s) {
  int awake = 0;
  for (BodyId b : s.loose) awake += s.world.IsSleeping(b) ? 0 : 1;
  return awake;
}

void MeasureReferenceScene(benchmark::State& state, ReferenceScene& scene) {
  scene.WarmUp();
  const int awake = Awake(scene);
  double seconds = 0;
  int steps = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    TimedTick(scene);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++steps;
  }
  ReportReference(state, scene, seconds, steps, awake);
}

void MeasureReference(benchmark::State& state, std::unique_ptr<ReferenceScene> (*build)()) {
  std::unique_ptr<ReferenceScene> scene = build();
  MeasureReferenceScene(state, *scene);
}

// Scene L: 20 trucks of 6 t circling on the terrain, 200 boxes of which 40 never sleep.
void SceneL(benchmark::State& state) { MeasureReference(state, BuildSceneL); }
// Scene F: 3 trucks, 10 kinematic cars on a ring road, 40 awake capsule logs in a staked pile.
void SceneF(benchmark::State& state) { MeasureReference(state, BuildSceneF); }

// One truck of the reference scenes alone on the terrain, its wheels meeting the ground by the single ray or
// by the tyre (tread rays and the swept cylinder): what the tyre query costs a truck's physics step.
void OneTruck(benchmark::State& state) {
  auto scene = std::make_unique<ReferenceScene>();
  scene->AddTruck(-20, -45);
  for (WheelId id : scene->truckWheels[0]) {
    WheelDesc w = scene->world.GetWheel(id);
    w.contactQuery = state.range(0) ? WheelContactQuery::Tyre : WheelContactQuery::Ray;
    scene->world.SetWheel(id, w);
  }
  MeasureReferenceScene(state, *scene);
}

BENCHMARK(OneTruck)->Name("Physics/OneTruck")->Arg(0)->Arg(1)->ArgNames({"tyre"})->Unit(benchmark::kMicrosecond)->Iterations(kTimedSteps);
BENCHMARK(SceneL)->Name("Physics/SceneL")->Unit(benchmark::kMicrosecond)->Iterations(kTimedSteps);
BENCHMARK(SceneF)->Name("Physics/SceneF")->Unit(benchmark::kMicrosecond)->Iterations(kTimedSteps);

}  // namespace
}  // namespace taiga
